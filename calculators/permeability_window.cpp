#include "calculators/permeability_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/permeability.h"

PermeabilityWindow::PermeabilityWindow()
    : DesignForm(QStringLiteral(":/calculators/permeability_design.json")) {
    PressOnEnter(OnClick("Command1", &PermeabilityWindow::calcClicked), inputs_);
    FinishDesign();
}

// A refused press clears the permeability: it shows this press's result or none.
void PermeabilityWindow::calcClicked() {
    Named<QLineEdit>("Text6")->clear();
    toolkit::FieldReader reader;
    const auto in = reader.Singles(inputs_, {"Viscosity in Pa.s", "Flow rate in ml/min",
                                             "dp in MPa", "dx in cm", "Diameter in cm"});
    if (!reader.ok()) return feedback_.Fail(reader);
    const calculators::PermeabilityInput input{in[0], in[1], in[2], in[3], in[4]};
    const auto result = calculators::Permeability(input);
    if (!result) {
        // A zero divisor is the fault of its field; a result out of range of no one field.
        QLineEdit* faulty = input.dp == 0 ? inputs_[2] : input.diameter == 0 ? inputs_[4] : nullptr;
        return feedback_.Fail(result.error(), faulty);
    }
    Named<QLineEdit>("Text6")->setText(
        QString::fromStdString(calculators::ShowPermeability(*result).permeability));
}
