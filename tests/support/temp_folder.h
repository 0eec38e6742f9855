#pragma once

#include "playtest/temp_folder.h"
