#pragma once

#include <gtest/gtest.h>

#include "core/q.h"
#include "core/shell.h"
#include "runtime/display/stage.h"
#include "support/test_device.h"

/// An empty stage, with one pixel to a design unit until use_screen() says otherwise.
class OnStage : public testing::Test {
protected:
    OnStage() { use_screen(800, 480); }

    static void use_screen(int width, int height) {
        Main::wid = width;
        Main::hei = height;
        Main::Resize();
        q::init();
    }

    void tap(runtime::Point at) {
        stage.pointer_down(at);
        stage.pointer_up(at);
    }

    TestDevice device;
    runtime::Stage stage{{1280, 960}};
};
