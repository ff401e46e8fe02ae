#pragma once

#include "engine/scene/node.h"

namespace zg::test {

/// Makes a template that is written in the test, in the scene's root.
Node MakeInline(const QString& qml);

}  // namespace zg::test
