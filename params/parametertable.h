#pragma once

#include "parameters.h"

// The drive parameter table: 75 rows in their fixed order, with default values of 0.
Parameters buildParameterTable();
