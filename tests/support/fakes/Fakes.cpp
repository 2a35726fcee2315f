// The fakes are header-only; this unit gives the support library its object file.
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
