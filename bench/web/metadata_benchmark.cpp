// The page metadata reader on 900,000-byte pages: a realistic page fed in one piece and in the 16 KiB
// pieces the network delivers, and pages built to make a reader keep as much as possible.
#include <string>

#include <benchmark/benchmark.h>

#include "hub/web/page_fetch.h"
#include "hub/web/page_metadata.h"

namespace {

using vopa::web::PAGE_MAX_BYTES;
using vopa::web::PageMetadata;
using vopa::web::PageMetadataReader;

// A shop-like page: metadata in the head, inline scripts and styles, deep markup with entities and
// attributes, comments, more meta tags near the end.
std::string realistic_page() {
    std::string page =
        "<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\"><title>Space Waves &amp; Friends | "
        "Poki</title>"
        "<meta property=\"og:title\" content=\"Space Waves\"><meta property=\"og:image\" "
        "content=\"/c.png?a=1&amp;b=2\">"
        "<meta name=\"description\" content=\"Fly &ndash; fast &quot;now&quot;\">";
    std::size_t n = 0;
    while (page.size() < PAGE_MAX_BYTES - 2000) {
        page +=
            "<script>var x" + std::to_string(n) + " = \"<div class='a'>\" + (a < b) + '</span>';</script>";
        page += "<div class=\"card card--" + std::to_string(n % 7) + "\" data-id=\"" + std::to_string(n) +
                "\" style='color: red'><a href=\"/game/item-" + std::to_string(n) +
                "?x=1&amp;y=2\">Spiel &auml;&ouml;&uuml; &#8211; Nr. " + std::to_string(n) +
                "</a><!-- card --><img src=\"/i/" + std::to_string(n) + ".png\" alt=\"\"></div>\n";
        if (n % 50 == 0) page += "<style>.c" + std::to_string(n) + "::after{content:\"<meta>\"}</style>";
        ++n;
    }
    page += "<meta property=\"og:site_name\" content=\"Poki\"><canvas></canvas></body></html>";
    page.resize(PAGE_MAX_BYTES, ' ');
    return page;
}

void BM_ReadRealisticPage(benchmark::State& state) {
    const std::string page = realistic_page();
    for (auto _ : state) {
        PageMetadataReader reader;
        reader.feed(page);
        PageMetadata metadata = reader.finish();
        benchmark::DoNotOptimize(metadata);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ReadRealisticPage)->Unit(benchmark::kMillisecond);

void BM_ReadRealisticPageInPieces(benchmark::State& state) {
    const std::string page = realistic_page();
    constexpr std::size_t PIECE = 16 * 1024;
    for (auto _ : state) {
        PageMetadataReader reader;
        for (std::size_t at = 0; at < page.size(); at += PIECE)
            reader.feed(std::string_view(page).substr(at, PIECE));
        PageMetadata metadata = reader.finish();
        benchmark::DoNotOptimize(metadata);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ReadRealisticPageInPieces)->Unit(benchmark::kMillisecond);

// Pages that ask a reader to keep everything: one endless title, one endless meta value, thousands of
// distinct meta keys, or nothing but one giant tag. "kept_bytes" is what the reader holds at the end.
std::string hostile_page(int kind) {
    std::string page;
    switch (kind) {
        case 0:
            page = "<title>" + std::string(PAGE_MAX_BYTES, 'T');
            break;
        case 1:
            page = "<meta property=\"og:title\" content=\"" + std::string(PAGE_MAX_BYTES - 100, 'V') + "\">";
            break;
        case 2:
            while (page.size() < PAGE_MAX_BYTES)
                page += "<meta name=\"k" + std::to_string(page.size()) + "\" content=\"value value value\">";
            break;
        default:
            page = "<div " + std::string(PAGE_MAX_BYTES, 'a');
            break;
    }
    page.resize(PAGE_MAX_BYTES, ' ');
    return page;
}

void BM_ReadHostilePage(benchmark::State& state) {
    const std::string page = hostile_page(static_cast<int>(state.range(0)));
    std::size_t kept = 0;
    for (auto _ : state) {
        PageMetadataReader reader;
        reader.feed(page);
        const PageMetadata metadata = reader.finish();
        kept = metadata.title.size();
        for (const auto& [key, value] : metadata.meta)
            kept += key.size() + value.size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept_bytes"] = static_cast<double>(kept);
}
BENCHMARK(BM_ReadHostilePage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
