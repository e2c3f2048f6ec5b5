// The store, ads, sign-in, analytics and sharing of a phone cannot be had on the desktop. Local stand-ins take their
// place: they say what they are, charge nothing and send nothing anywhere.
#pragma once

namespace Lanternfold
{
// After the clock, the device, the deployment and the settings store.
void InstallStandIns();
}
