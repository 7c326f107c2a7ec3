// The test library, without the macro for mock actions: the engine has one of the same name.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#undef ACTION
