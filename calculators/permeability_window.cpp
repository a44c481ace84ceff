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
    const calculators::PermeabilityNames names;
    const char* const labels[] = {names.viscosity.c_str(), names.flowRate.c_str(), names.dp.c_str(),
                                  names.dx.c_str(), names.diameter.c_str()};
    const auto in = reader.Singles(inputs_, labels);
    if (!reader.ok()) return feedback_.Fail(reader);
    const calculators::PermeabilityInput input{in[0], in[1], in[2], in[3], in[4]};
    const auto result = calculators::Permeability(input, names);
    if (!result) {
        // A refused input is the fault of the field the message names; a result out of range
        // of no one field.
        QLineEdit* faulty = nullptr;
        for (std::size_t i = 0; i < inputs_.size(); ++i) {
            if (result.error().starts_with(std::string(labels[i]) + " ")) faulty = inputs_[i];
        }
        return feedback_.Fail(result.error(), faulty);
    }
    Named<QLineEdit>("Text6")->setText(
        QString::fromStdString(calculators::ShowPermeability(*result).permeability));
}
