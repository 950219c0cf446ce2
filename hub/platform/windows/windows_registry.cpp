// Read-only registry access through RegOpenKeyExW/RegQueryValueExW, with the 32- and 64-bit views.
#include "hub/platform/windows/windows_registry.h"

#include <cstring>

#include <windows.h>

#include "common/log.h"
#include "hub/platform/windows/wide_text.h"

namespace vopa::platform {

namespace {

// Registry values are read whole; anything larger is not a value the hub has a use for.
constexpr DWORD MAX_VALUE_BYTES = 16 * 1024 * 1024;

HKEY hive(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::CurrentUser:
            return HKEY_CURRENT_USER;
        case RegistryRoot::LocalMachine:
            return HKEY_LOCAL_MACHINE;
        case RegistryRoot::ClassesRoot:
            return HKEY_CLASSES_ROOT;
    }
    return HKEY_CURRENT_USER;
}

REGSAM view_flag(RegistryView view) {
    switch (view) {
        case RegistryView::Registry64:
            return KEY_WOW64_64KEY;
        case RegistryView::Registry32:
            return KEY_WOW64_32KEY;
        case RegistryView::Default:
            break;
    }
    return 0;
}

// Leading and trailing backslashes are not part of a key's path; RegOpenKeyExW refuses a leading one.
std::wstring key_path(const std::string& key) {
    const auto begin = key.find_first_not_of('\\');
    if (begin == std::string::npos) return {};
    const auto end = key.find_last_not_of('\\');
    return to_wide(std::string_view(key).substr(begin, end - begin + 1));
}

class OpenKey {
  public:
    OpenKey(RegistryRoot root, const std::string& key, RegistryView view) {
        if (RegOpenKeyExW(hive(root), key_path(key).c_str(), 0, KEY_READ | view_flag(view), &key_) !=
            ERROR_SUCCESS) {
            key_ = nullptr;
        }
    }
    ~OpenKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    HKEY get() const { return key_; }

  private:
    HKEY key_ = nullptr;
};

// A string value's text up to its first terminator (values are not guaranteed to end with one).
std::wstring wide_text(const std::vector<BYTE>& data) {
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    if (auto nul = text.find(L'\0'); nul != std::wstring::npos) text.resize(nul);
    return text;
}

std::vector<std::string> multi_text(const std::vector<BYTE>& data) {
    std::wstring all(data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(all.data(), data.data(), all.size() * sizeof(wchar_t));
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find(L'\0', start);
        if (end == std::wstring::npos) end = all.size();
        if (end == start) break;  // the empty string ends the list
        items.push_back(to_utf8(std::wstring_view(all).substr(start, end - start)));
        start = end + 1;
    }
    return items;
}

std::uint64_t little_endian(const std::vector<BYTE>& data, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size && i < data.size(); ++i)
        value |= static_cast<std::uint64_t>(data[i]) << (8 * i);
    return value;
}

}  // namespace

std::optional<RegistryValue> WindowsRegistry::read(RegistryRoot root, const std::string& key,
                                                   const std::string& name, RegistryView view) const {
    try {
        OpenKey open(root, key, view);
        if (open.get() == nullptr) return std::nullopt;
        const std::wstring value_name = to_wide(name);
        DWORD type = 0;
        DWORD size = 0;
        std::vector<BYTE> data;
        LSTATUS status = ERROR_MORE_DATA;
        // The value can grow between the size query and the read; ask again until it fits.
        for (int attempt = 0; attempt < 4 && status == ERROR_MORE_DATA; ++attempt) {
            status = RegQueryValueExW(open.get(), value_name.c_str(), nullptr, &type, nullptr, &size);
            if (status != ERROR_SUCCESS || size > MAX_VALUE_BYTES) return std::nullopt;
            data.resize(size);
            status = RegQueryValueExW(open.get(), value_name.c_str(), nullptr, &type, data.data(), &size);
        }
        if (status != ERROR_SUCCESS) return std::nullopt;
        data.resize(size);
        switch (type) {
            case REG_SZ:
            case REG_EXPAND_SZ:  // left unexpanded: the caller decides whether to expand
                return to_utf8(wide_text(data));
            case REG_MULTI_SZ:
                return multi_text(data);
            case REG_DWORD:
                if (data.size() < 4) return std::nullopt;
                return little_endian(data, 4);
            case REG_DWORD_BIG_ENDIAN:
                if (data.size() < 4) return std::nullopt;
                return static_cast<std::uint64_t>(data[0]) << 24 | static_cast<std::uint64_t>(data[1]) << 16 |
                       static_cast<std::uint64_t>(data[2]) << 8 | static_cast<std::uint64_t>(data[3]);
            case REG_QWORD:
                if (data.size() < 8) return std::nullopt;
                return little_endian(data, 8);
            default:
                return Bytes(data.begin(), data.end());
        }
    } catch (...) {
        log::info("registry", "value not read: " + log::current_exception_text());
        return std::nullopt;
    }
}

std::vector<std::string> WindowsRegistry::subkeys(RegistryRoot root, const std::string& key,
                                                  RegistryView view) const {
    std::vector<std::string> names;
    try {
        OpenKey open(root, key, view);
        if (open.get() == nullptr) return names;
        DWORD longest = 0;
        if (RegQueryInfoKeyW(open.get(), nullptr, nullptr, nullptr, nullptr, &longest, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            return names;
        }
        // Key names are at most 255 characters; the buffer also copes with a key added meanwhile.
        std::wstring buffer(std::max<DWORD>(longest, 255) + 1, L'\0');
        for (DWORD index = 0;; ++index) {
            DWORD length = static_cast<DWORD>(buffer.size());
            const LSTATUS status =
                RegEnumKeyExW(open.get(), index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
            if (status == ERROR_NO_MORE_ITEMS) break;
            if (status != ERROR_SUCCESS) break;
            names.push_back(to_utf8(std::wstring_view(buffer.data(), length)));
        }
    } catch (...) {
        log::info("registry", "subkeys not listed: " + log::current_exception_text());
    }
    return names;
}

}  // namespace vopa::platform
