#include "gallery/gallery.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace zg::test {
namespace {

std::vector<std::string> Pages() {
  std::vector<std::string> pages;
  for (const auto& [page, entry] : Gallery()) pages.push_back(page.toStdString());
  return pages;
}

using Pictures = testing::TestWithParam<std::string>;

// The driver throws on a QML warning, a missing asset or text, and an exception.
TEST_P(Pictures, OpensWithoutAFault) {
  const QTemporaryDir folder;
  Gallery().at(QString::fromStdString(GetParam())).TakePicture(folder.filePath("page.png"));
  EXPECT_EQ(QImage(folder.filePath("page.png")).size(), QSize(540, 960));
}

INSTANTIATE_TEST_SUITE_P(Gallery, Pictures, testing::ValuesIn(Pages()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zg::test
