// The window tests' main: the application is prepared exactly as the game prepares it (its
// scaling) before the application object is built, so the tests draw as the player's window
// does, on a screen of a desktop's size. Otherwise as Qt Test's own main.
#pragma once

#include <QApplication>
#include <QTest>

#include "desktop_screen.h"
#include "ui/game_main.h"

#define PEBRON_WINDOW_TEST_MAIN(TestObject)     \
  int main(int argc, char* argv[]) {            \
    pebron::testing::UseDesktopSizedScreen();   \
    pebron::ui::PrepareGameApplication();       \
    QApplication app(argc, argv);               \
    app.setAttribute(Qt::AA_Use96Dpi, true);    \
    TestObject test;                            \
    return QTest::qExec(&test, argc, argv);     \
  }
