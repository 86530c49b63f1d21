#pragma once

#include "DateTime.h"

// The present local wall-clock time, to the millisecond.
TDateTime Now();
