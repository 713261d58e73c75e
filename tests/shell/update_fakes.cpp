/*
 * Defines the shared valid release document, with a download URL, Windows and macOS tool entries
 * with their architectures, and two firmware entries. Tests edit or drop one field to break one
 * rule. The macOS build is a string, so the lenient build parsing is exercised.
 */
#include "update_fakes.h"

namespace updatetest {

std::string validDocument()
{
    return R"({
  "schema_version": "2",
  "updated_at": "2026-01-31T09:00:00Z",
  "download_url": "https://docs.korvane.example/docs/download",
  "tool": {
    "windows": {"version": "1.4.0", "build": 12,
                "architectures": {"x64": {"file_name": "korvane-tool-x64.zip", "sha256": "aa11"}}},
    "macos": {"version": "1.5.0", "build": "3",
              "architectures": {"universal": {"file_name": "korvane-tool.dmg", "sha256": "bb22"}}}
  },
  "firmware": [
    {"model": "KORVANE_US", "display_name": "Korvane US", "version": "1.2.3",
     "file_name": "korvane_us.uf2", "sha256": "cc33"},
    {"model": "korvane_jis", "display_name": "Korvane JIS", "version": "1.2.4+2",
     "file_name": "korvane_jis.uf2", "sha256": "dd44"}
  ]
})";
}

} // namespace updatetest
