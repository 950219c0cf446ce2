// The recognition support commands.
#include "hub/web/recognize_command.h"

#include "hub/web/recognition.h"
#include "hub/web/web_link.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

int run_recognize_command(const platform::Platform& platform, const net::ServiceHosts& hosts,
                          const std::string& link, bool media, std::ostream& out) {
    // Checked up front because both detectors return nothing for a non-link, which would otherwise
    // print NOT_A_GAME.
    if (normalize_http_url(link).empty()) {
        out << translated(texts::NOT_A_LINK) << '\n';
        return 1;
    }
    // A recognizer is built for each call, guarding the configured portal host and fetching
    // through fetch_page.
    const Recognizer recognizer(PortalSite::from_origin(hosts.crazygames), *platform.crypto,
                                [](const std::string& url) { return fetch_page(url); });
    std::string failure;
    // Only the game path reports load failures; the media path returns nothing only for non-links,
    // and those are already refused above.
    const auto item =
        media ? recognizer.detect_media_site(link) : recognizer.detect_online_game(link, &failure);
    if (!item) {
        // A page that did not load says so rather than being judged.
        out << (failure.empty() ? translated(texts::NOT_A_GAME) : failure) << '\n';
        return 1;
    }
    // Two-space indent; the final false keeps non-ASCII text as UTF-8 rather than escape
    // sequences.
    out << web_item_to_json(*item).dump(2, ' ', false) << '\n';
    return 0;
}

}  // namespace vopa::web
