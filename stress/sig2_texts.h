#pragma once
// The texts of the window sig2, for the window and tamsu-cli sig2 alike.

#include "numtext/result.h"
#include "stress/plane_stress.h"
#include "stress/shown_texts.h"

namespace stress {

// "Go!" of the principal stresses: sig1, sig2 and alpha (Text4 to Text6).
numtext::Result<NamedTexts> Sig2PrincipalTexts(const PlaneStress& stress);

// "Go!" of the turn by Alpha degrees: sigx', sigy' and taux'y' (Text8 to Text10).
numtext::Result<NamedTexts> Sig2TurnedTexts(const PlaneStress& stress, double alphaDegrees);

}  // namespace stress
