#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/adverts.h"
#include "core/main_param.h"
#include "support/games.h"
#include "support/player.h"
#include "support/runs.h"

/// A test that is a player. It begins with play() or start().
class Playing : public testing::Test, public Player {};
