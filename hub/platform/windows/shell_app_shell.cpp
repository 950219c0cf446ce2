// Start-menu and desktop folders, and the packaged apps of the shell's Apps folder.
#include "hub/platform/windows/shell_app_shell.h"

// clang-format off
#include <windows.h>
#include <initguid.h>
#include <knownfolders.h>
#include <objbase.h>
#include <propkey.h>
#include <propsys.h>
#include <shlobj.h>
#include <shobjidl.h>
// clang-format on

#include <algorithm>

#include "common/log.h"
#include "hub/platform/windows/com_ptr.h"
#include "hub/platform/windows/wide_text.h"
#include "hub/platform/windows/win32_error.h"

namespace vopa::platform {

namespace {

std::filesystem::path known_folder(REFKNOWNFOLDERID id) {
    PWSTR raw = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &raw)) && raw != nullptr) folder = raw;
    CoTaskMemFree(raw);
    return folder;
}

// A text property of a shell item; "" when it is missing or not text.
std::wstring text_property(IShellItem2* item, REFPROPERTYKEY key) {
    PWSTR raw = nullptr;
    std::wstring text;
    if (SUCCEEDED(item->GetString(key, &raw)) && raw != nullptr) text = raw;
    CoTaskMemFree(raw);
    return text;
}

// BHID_EnumItems: the handler that lists a folder item's children (not in every SDK's headers).
const GUID ENUM_ITEMS_HANDLER = {0x94f60519, 0x2850, 0x4924, {0xaa, 0x5a, 0xd1, 0x5e, 0x84, 0x86, 0x80, 0x3f}};

// System.AppUserModel.PackageInstallPath: the install folder of the item's package.
const PROPERTYKEY PACKAGE_INSTALL_PATH = {{0x9F4C2855, 0x9F79, 0x4B39, {0xA8, 0xD0, 0xE1, 0xD4, 0x2D, 0xE1, 0xD5, 0xF3}},
                                          15};

}  // namespace

std::vector<std::filesystem::path> ShellAppShell::shortcut_folders() const {
    std::vector<std::filesystem::path> folders;
    for (REFKNOWNFOLDERID id : {FOLDERID_StartMenu, FOLDERID_CommonStartMenu, FOLDERID_Desktop, FOLDERID_PublicDesktop}) {
        std::filesystem::path folder = known_folder(id);
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    return folders;
}

std::vector<PackagedApp> ShellAppShell::packaged_apps() const {
    std::vector<PackagedApp> apps;
    try {
        ComScope com;
        ComPtr<IShellItem> folder;
        if (FAILED(SHGetKnownFolderItem(FOLDERID_AppsFolder, KF_FLAG_DEFAULT, nullptr, IID_IShellItem,
                                        folder.out())))
            return apps;
        ComPtr<IEnumShellItems> items;
        if (FAILED(folder->BindToHandler(nullptr, ENUM_ITEMS_HANDLER, IID_IEnumShellItems, items.out()))) return apps;
        for (;;) {
            ComPtr<IShellItem> item;
            ULONG fetched = 0;
            if (items->Next(1, item.put(), &fetched) != S_OK || fetched == 0) break;
            ComPtr<IShellItem2> item2;
            if (FAILED(item->QueryInterface(IID_IShellItem2, item2.out()))) continue;
            const std::wstring id = text_property(item2.get(), PKEY_AppUserModel_ID);
            if (id.find(L'!') == std::wstring::npos) continue;  // desktop programs, not packages
            PWSTR name = nullptr;
            std::wstring display;
            if (SUCCEEDED(item->GetDisplayName(SIGDN_NORMALDISPLAY, &name)) && name != nullptr) display = name;
            CoTaskMemFree(name);
            apps.push_back({to_utf8(display), to_utf8(id), text_property(item2.get(), PACKAGE_INSTALL_PATH)});
        }
    } catch (...) {
        // A shell that cannot list its apps has none to offer.
        log::warning("apps", "packaged apps not listed: " + log::current_exception_text());
    }
    return apps;
}

}  // namespace vopa::platform
