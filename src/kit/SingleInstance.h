#pragma once

// The one-instance helpers live in engine/core now; this name still reaches them.
#include "engine/core/SingleInstance.h"
