/*
 * Computes the sig2 results and formats them through ShownValues, so a non-finite principal or
 * turned value fails the press with the too-large message.
 */
#include "stress/sig2_texts.h"

namespace stress {

numtext::Result<NamedTexts> Sig2PrincipalTexts(const PlaneStress& stress) {
    const PlanePrincipal principal = PlanePrincipalStresses(stress);
    return ShownValues(
        {{"sig1", principal.sig1}, {"sig2", principal.sig2}, {"alpha", principal.alpha}});
}

numtext::Result<NamedTexts> Sig2TurnedTexts(const PlaneStress& stress, double alphaDegrees) {
    const PlaneStress turned = RotatePlaneStress(stress, alphaDegrees);
    return ShownValues({{"sigx'", turned.sigx}, {"sigy'", turned.sigy}, {"taux'y'", turned.tauxy}});
}

}  // namespace stress
