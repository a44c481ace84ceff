#include "calculators/permeability_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/permeability.h"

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
    Explain({
        {"Text1", "Viscosity: dynamic viscosity of the fluid, Pa.s (water at 25 °C: 0.890e-3)"},
        {"Text2", "Flow rate: steady flow through the specimen, ml/min"},
        {"Text3", "dp: pressure difference across the specimen, MPa, not 0"},
        {"Text4", "dx: length of the specimen over which dp acts, cm"},
        {"Text5", "Diameter: diameter of the cylindrical specimen, cm, not 0"},
        {"Command1",
         "Calc!: intrinsic permeability by Darcy's law, k = viscosity x flow rate x "
         "dx / (dp x area) (Enter in any field)"},
        {"Text6", "Permeability: intrinsic permeability k, m^2"},
    });
    PressOnEnter(calc, {viscosity_, flowRate_, dp_, dx_, diameter_});
    connect(calc, &QPushButton::clicked, this, &PermeabilityWindow::calcClicked);
    FinishDesign();
}

void PermeabilityWindow::calcClicked() {
    toolkit::FieldReader reader;
    const auto in = reader.Singles({{viscosity_, "Viscosity in Pa.s"},
                                    {flowRate_, "Flow rate in ml/min"},
                                    {dp_, "dp in MPa"},
                                    {dx_, "dx in cm"},
                                    {diameter_, "Diameter in cm"}});
    if (!reader.ok()) return feedback_.Fail(reader);
    const calculators::PermeabilityInput input{in[0], in[1], in[2], in[3], in[4]};
    const auto result = calculators::Permeability(input);
    if (!result) {
        // A zero divisor is the fault of its field; a result out of range of no one field.
        QLineEdit* faulty = input.dp == 0 ? dp_ : input.diameter == 0 ? diameter_ : nullptr;
        return feedback_.Fail(result.error(), faulty);
    }
    permeability_->setText(
        QString::fromStdString(calculators::ShowPermeability(*result).permeability));
}
