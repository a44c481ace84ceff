#include "calculators/permeability_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/permeability.h"
#include "toolkit/fields.h"
#include "toolkit/notice.h"

using toolkit::FromUtf8;

PermeabilityWindow::PermeabilityWindow() : DesignForm("permeability", "Form2", 3744, 3528) {
    AddLabel("Label1", "Viscosity in Pa.s", 120, 360, 1572, 372);
    viscosity_ = AddField("Text1", "0.890e-3", 2040, 240, 1452, 372);
    AddLabel("Label2", "Flow rate in ml/min", 120, 840, 1572, 372);
    flowRate_ = AddField("Text2", "", 2040, 720, 1452, 372);
    AddLabel("Label3", "dp in MPa", 120, 1320, 1572, 372);
    dp_ = AddField("Text3", "", 2040, 1200, 1452, 372);
    AddLabel("Label4", "dx in cm", 120, 1800, 1332, 492);
    dx_ = AddField("Text4", "", 2040, 1680, 1452, 372);
    AddLabel("Label5", "Diameter in cm", 120, 2280, 1452, 492);
    diameter_ = AddField("Text5", "", 2040, 2160, 1452, 372);
    auto* calc = AddButton("Command1", "Calc!", 120, 2640, 732, 372);
    AddLabel("Label6", "Permeability in m^2", 120, 3120, 1692, 372);
    permeability_ = AddField("Text6", "", 2040, 3000, 1452, 372);
    connect(calc, &QPushButton::clicked, this, &PermeabilityWindow::calcClicked);
    FinishDesign();
}

void PermeabilityWindow::calcClicked() {
    float in[5];
    const auto read = toolkit::ReadFields({{viscosity_, "Viscosity in Pa.s"},
                                           {flowRate_, "Flow rate in ml/min"},
                                           {dp_, "dp in MPa"},
                                           {dx_, "dx in cm"},
                                           {diameter_, "Diameter in cm"}},
                                          in);
    if (!read) return toolkit::ShowNotice(this, FromUtf8(read.error()));
    const auto result = calculators::Permeability({in[0], in[1], in[2], in[3], in[4]});
    if (!result) return toolkit::ShowNotice(this, FromUtf8(result.error()));
    permeability_->setText(FromUtf8(calculators::ShowPermeability(*result).permeability));
}
