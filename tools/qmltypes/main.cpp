// Prints the types that templates get from `import Zeil`, for the QML linter.

#include <iostream>

#include "engine/quick/qml_module.h"

int main() { std::cout << zg::DescribeQmlModule().toStdString(); }
