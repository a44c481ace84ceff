#include "numtext/print_line.h"

#include <gtest/gtest.h>

namespace numtext {
namespace {

TEST(PrintLine, DiameterLinePutsNumbersAtTheNextZones) {
    PrintLine line;
    line.Print("Diamater and length are", Separator::Zone)
        .Print("50.00", Separator::Zone)
        .Print("100.00", Separator::LineEnd);
    EXPECT_EQ(line.text(), "Diamater and length are     50.00         100.00\r\n");
    EXPECT_EQ(line.text().find("50.00"), 28u);
    EXPECT_EQ(line.text().find("100.00"), 42u);

    PrintLine initial;
    initial.Print("Diamater and length are", Separator::Zone)
        .Print("30.00", Separator::Zone)
        .Print("60.00", Separator::LineEnd);
    EXPECT_EQ(initial.text(), "Diamater and length are" + std::string(5, ' ') + "30.00" +
                                  std::string(9, ' ') + "60.00\r\n");
}

TEST(PrintLine, PlotRowsStartEveryFieldAtAZone) {
    PrintLine line;
    line.Print("123.45678", Separator::Zone)  // 9 characters
        .Print("0.0012346", Separator::Zone)
        .Print("-0.0000123", Separator::Zone)
        .Print("12.34", Separator::Zone)
        .Print("5.00", Separator::LineEnd)
        .Print("1.00", Separator::Zone)
        .Print("2.00", Separator::LineEnd);
    EXPECT_EQ(line.text(),
              "123.45678     0.0012346     -0.0000123    12.34         5.00\r\n"
              "1.00          2.00\r\n");
}

TEST(PrintLine, AnItemEndingAtAZoneBoundaryPushesTheNextOneZoneLater) {
    PrintLine line;
    line.Print("12345678901234", Separator::Zone).Print("x", Separator::LineEnd);
    EXPECT_EQ(line.text(), "12345678901234" + std::string(14, ' ') + "x\r\n");
}

TEST(PrintLine, NoSeparatorJoinsItemsAndAnEmptyItemStillMovesAZone) {
    PrintLine line;
    line.Print("S1", Separator::None)
        .Print("=", Separator::Zone)
        .Print("", Separator::Zone)
        .Print("end", Separator::LineEnd);
    EXPECT_EQ(line.text(), "S1=" + std::string(11, ' ') + std::string(14, ' ') + "end\r\n");
}

TEST(NextZoneColumn, IsTheFirstZoneBeyondTheColumn) {
    const int cases[][2] = {{0, 14},  {1, 14},  {9, 14},  {13, 14}, {14, 28},
                            {23, 28}, {27, 28}, {28, 42}, {33, 42}, {56, 70}};
    for (const auto& c : cases) EXPECT_EQ(NextZoneColumn(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace numtext
