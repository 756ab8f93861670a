// A clean start for the input tests: the headless backend, fresh key, message and screen
// state, overtype mode, and helpers to push named keys and read back screen text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "input/HeaderTexts.h"
#include "input/LineEditor.h"
#include "platform/BiosKeys.h"
#include "platform/Headless.h"
#include "screens/Catalogue.h"
#include "screens/KeyBar.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"

inline void pushKeys(std::initializer_list<BiosKey> keys) {
    for (BiosKey k : keys) headlessPushKey(k);
}

// Screen text at a row from a column, n characters.
inline std::string screenText(int row, int col, int n) { return headlessRow(row).substr(col, n); }

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        useHeadlessBackend();
        resetCatalogue();
        resetScreens();
        resetSettings();
        resetVideo();
        resetLineEditor();
        resetHeaderTexts();
    }
};
