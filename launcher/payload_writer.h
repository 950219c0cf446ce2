// Writing the carried files into the payload folder, only where the bytes on disk differ.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "hub/platform/crypto.h"
#include "launcher/failure.h"
#include "launcher/payload_archive.h"

namespace vopa::launcher {

// Leaves the file alone when it already has this size and SHA-256 digest; otherwise writes it through a
// temporary sibling that is renamed over it, so the file is always either the old or the new one.
// Errors carry the file's path and the system's message.
Failure write_file_if_changed(const std::filesystem::path& path, const PayloadFile& file,
                              const platform::Crypto& crypto);

// Writes every file of the payload into `folder`, in order; stops at the first error.
Failure ensure_payload(const std::filesystem::path& folder, const Payload& payload,
                       const platform::Crypto& crypto);

}  // namespace vopa::launcher
