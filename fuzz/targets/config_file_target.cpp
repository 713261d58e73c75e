/*
 * Fuzz target for reading configuration files. Bytes that are valid UTF-8 are parsed, encoded and
 * parsed again, and both parses must compare equal. One repository, built on first use, serves
 * every input. Refusals the parser or encoder is expected to raise return 0; a failed reopen or a
 * difference aborts through finding.
 */
#include "targets/config_file_target.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "keyboard/files/file_reader.h"
#include "keyboard/files/korvane_config_file_repository.h"
#include "keyboard/version/package_info.h"
#include "model/json_read_error.h"
#include "model/keyboard_error.h"
#include "model/profile/keyboard_model.h"

namespace korvane::fuzz {

namespace {

// Prints what failed to stderr and aborts, which libFuzzer records as a crash for this input.
[[noreturn]] void finding(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "finding: %s: %s\n", what, detail.c_str());
    std::abort();
}

const KorvaneConfigFileRepository& repository()
{
    // The model list is filled once, before the repository is made; the function-local static
    // keeps the repository for every later input.
    static const KorvaneConfigFileRepository files = [] {
        keyboardModelList().fill();
        return KorvaneConfigFileRepository(PackageInfoUtility(PackageInfo{"Korvane Tool", "1.0.0", "1"}), nullptr);
    }();
    return files;
}

} // namespace

int configFileOpen(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!isUtf8(bytes))
        return 0;
    const auto& files = repository();
    KorvaneConfig opened;
    try {
        opened = files.parse(bytes.toStdString(), true);
    } catch (const KeyboardError&) {
        return 0;
    } catch (const JsonTypeMismatchError&) {
        return 0;
    }
    QByteArray encoded;
    try {
        encoded = files.encode(opened);
    } catch (const KeyboardError&) {
        // Opening verifies leniently, saving strictly: an incomplete keymap opens but is not saved.
        return 0;
    }
    KorvaneConfig reopened;
    try {
        reopened = files.parse(encoded.toStdString(), true);
    } catch (const std::exception& error) {
        finding("what was written does not open again", error.what());
    }
    if (!(reopened == opened))
        finding("what was written opens as another configuration", reopened.toString() + " vs " + opened.toString());
    return 0;
}

} // namespace korvane::fuzz
