#pragma once

// The generated command records the command parser yields and the main
// program's command handling reads.
#include "messages/RCmdConfData_t.h"
#include "messages/RCmdLoginData_t.h"
#include "messages/RCmds_t.h"
