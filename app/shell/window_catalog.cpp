/*
 * Fills the window registry with one factory per window kind, keyed by the names that the launcher
 * and main() pass to Show.
 */
#include "app/shell/window_catalog.h"

#include "app/shell/about_window.h"
#include "app/shell/launcher_window.h"
#include "calculators/cfai_window.h"
#include "calculators/permeability_window.h"
#include "calculators/quadratic_window.h"
#include "campaign/series_window.h"
#include "envelope/envelope_window.h"
#include "femview/fav_window.h"
#include "femview/profile_window.h"
#include "labtest/triaxial_window.h"
#include "labtest/uniaxial_window.h"
#include "regression/least1_window.h"
#include "regression/report_window.h"
#include "regression/rma_window.h"
#include "stress/perpendicular_notice.h"
#include "stress/sig2_mohr_window.h"
#include "stress/sig2_window.h"
#include "stress/sig3_mohr_window.h"
#include "stress/sig3main_window.h"
#include "toolkit/window_registry.h"

namespace {
template <class Window>
void Add(const char* kind) {
    // Each call of the factory makes a new window of the type; when the registry calls it is the
    // registry's choice.
    toolkit::WindowRegistry::instance().Register(kind, [] { return new Window; });
}
}  // namespace

void RegisterWindows() {
    // Kinds such as Form2, sig2Mohr and leastReport have no launcher button but are registered in
    // the same way.
    Add<LauncherWindow>("Main");
    Add<AboutWindow>("about");
    Add<PerpendicularNotice>("Form2");
    Add<Sig2Window>("sig2");
    Add<Sig3MainWindow>("sig3main");
    Add<Sig2MohrWindow>("sig2Mohr");
    Add<Sig3MohrWindow>("sig3Mohr");
    Add<UniaxialWindow>("tamsumain");
    Add<TriaxialWindow>("triaxial");
    Add<Least1Window>("least1");
    Add<RmaWindow>("rma");
    Add<LeastReportWindow>("leastReport");
    Add<RmaReportWindow>("rmaReport");
    Add<FavWindow>("fav");
    Add<ProfileWindow>("favProfile");
    Add<QuadraticWindow>("quadratic");
    Add<CfaiWindow>("cfai");
    Add<PermeabilityWindow>("permeability");
    Add<EnvelopeWindow>("envelope");
    Add<SeriesWindow>("series");
}
