/*
 * Builds the notice form with one label holding the perpendicular-axes message.
 */
#include "stress/perpendicular_notice.h"

#include "stress/messages.h"

PerpendicularNotice::PerpendicularNotice() : DesignForm("Form2", "Form2", 3024, 720) {
    AddLabel("form2", stress::kPerpendicularNotice, 240, 120, 2412, 612);
    FinishDesign();
}
