#pragma once

namespace regression {

// The help text that the launcher's "Least" writes into the help box of least1: what the tool
// does and the layout of its data file, piece by piece.
inline constexpr const char* kLeastHelpText =
    "これは重みなし最小二乗法を用いて未知数の最確値と"
    "誤差（標準偏差）を求めるプログラムです。"
    "Data fileを指定してからGo!をクリックして下さい。"
    "今のところ最大6カラム、10000行に対応しています。"
    "\r\n"
    "観測方程式をB=AXとして、"
    "データファイルのフォーマットは以下のようです。"
    "\r\n"
    "1行目：行数(nline)、カラム数(ncol)"
    "\r\n"
    "2行目：A(1,1),,, A(1,ncol), B(1)"
    "\r\n"
    "n行目：A(n-1,1),,,A(n-1,ncol), B(n-1)"
    "\r\n"
    "nline+1行目：A(nline,1),,,A(nline,ncol),B(nline)";

}  // namespace regression
