// The report rows, the error rows and the business configuration.
#include "backend/endpoints/endpoints.h"
#include "backend/state/report_rows.h"
#include "backend/state/segment_rules.h"

namespace zg::backend {

void AddAnalyticsEndpoints(Router& router, Database& database) {
  // One handler serves both routes, so an error row is stored just as a report row is, with the
  // request's time. The field "row" is itself JSON text.
  const auto keepRow = [rows = ReportRows(database)](const Request& request) {
    rows.Add(Parse(request.Field("row")), request.now);
    return Json{{"resultCode", 0}};
  };
  router.AddFunction("vuzidi-zevivuroVuduru", keepRow);
  router.Add("POST", "/errors", keepRow);

  router.Add("POST", "/api/quillRally/initConfig", [rules = SegmentRules(database)](const Request& request) {
    // The id is read but not used: the rules in the answer do not depend on it.
    std::ignore = request.IdField("appid");
    return Json{{"data", rules.Get()}};
  });
}

}  // namespace zg::backend
