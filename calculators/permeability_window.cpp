#include "calculators/permeability_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/toolkit/fields.h"
#include "app/toolkit/notice.h"
#include "calculators/permeability.h"
#include "numtext/number_format.h"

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
    const auto viscosity = toolkit::ReadSingle(viscosity_, "Viscosity in Pa.s");
    const auto flowRate = toolkit::ReadSingle(flowRate_, "Flow rate in ml/min");
    const auto dp = toolkit::ReadSingle(dp_, "dp in MPa");
    const auto dx = toolkit::ReadSingle(dx_, "dx in cm");
    const auto diameter = toolkit::ReadSingle(diameter_, "Diameter in cm");
    for (const numtext::Status& read :
         {numtext::Status(viscosity), numtext::Status(flowRate), numtext::Status(dp),
          numtext::Status(dx), numtext::Status(diameter)}) {
        if (!read) return toolkit::ShowNotice(this, FromUtf8(read.error()));
    }
    const auto result =
        calculators::Permeability({*viscosity, *flowRate, *dp, *dx, *diameter});
    if (!result.ok) return toolkit::ShowNotice(this, FromUtf8(result.message));
    permeability_->setText(FromUtf8(numtext::NumberToText(result.permeability)));
}
