// The tests' precompiled header. It also makes GoogleTest show Qt's values as text.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pch.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QDateTime& time, std::ostream* out) { PrintTo(time.toString(Qt::ISODateWithMs), out); }
