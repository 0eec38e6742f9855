/*
 * Passes a link to the host and posts a notice when it is empty or refused.
 */
#include "platform/services/links.h"

#include "platform/engine/engine.h"

namespace dustwell {

void OpenLink(Engine& engine, const std::string& url) {
  if (url.empty()) {
    engine.notices.Post("notice.no_link");
  } else if (!engine.host().OpenLink(url)) {
    engine.notices.Post("notice.link_failed");
  }
}

}  // namespace dustwell
