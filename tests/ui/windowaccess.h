// Finding the main window's controls by their names.
#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

template<typename T> T *controlOf(const QObject &window, const char *name)
{
    T *control = window.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
}
