#pragma once

#include "support/ErrorBoxCatcher.h"
#include "support/FileSizeLimit.h"
#include "support/PermissionsEnforced.h"
#include "support/PinsolaWindow.h"
#include "support/TestFiles.h"
