/*
 * Looks up a page's config row by name and instantiates its template under the given parent,
 * logging and returning null when the row is missing.
 */
#include "game/ui/pages/page_factory.h"

#include "game/core/log.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/data_manager.h"
#include "game/ui/page_base.h"

namespace zg {

PageBase* PageFactory::CreatePage(const QString& pageName, const Node& parent) {
  const std::optional<UISystemConfig> row = GetPageConfig(pageName);
  if (!row) {
    Log::Error("Cannot load 'UiLayerConfig' named " + pageName);
    return nullptr;
  }
  // A filled Path_DE wins over Path, which is the fallback when that column is empty.
  auto* page = ResourcesManager::CreateTemplate<PageBase>(row->Path_DE.isEmpty() ? row->Path : row->Path_DE, parent);
  if (page) page->Init(*row);
  return page;
}

std::optional<UISystemConfig> PageFactory::GetPageConfig(const QString& pageName) {
  return DataManager::Instance().SelectConfigById<UISystemConfig>(pageName);
}

}  // namespace zg
