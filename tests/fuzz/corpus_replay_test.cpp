/*
 * Replays each kept fuzz-corpus input through the same entry points the fuzzer drives and expects
 * each to return 0. A finding aborts the run, and any other result fails the test. Corpus files
 * are read from the source tree. Inputs too large to keep as files are generated by the string
 * builders below and sent through the config-file target.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "targets/config_file_target.h"
#include "targets/keyboard_response_target.h"

namespace {

using Target = std::function<int(const std::uint8_t*, std::size_t)>;

QString sourceDir()
{
    // The environment variable overrides the directory compiled in as KORVANE_TEST_SOURCE_DIR.
    const char* dir = std::getenv("KORVANE_SOURCE_DIR");
    return dir ? QString::fromLocal8Bit(dir) : QString(KORVANE_TEST_SOURCE_DIR);
}

int run(const Target& target, const std::string& input)
{
    // The string's bytes are passed as they are, with their length, so embedded zero bytes reach
    // the target too.
    return target(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Every kept input of a fuzz target, through the same code the fuzzer drives; a finding aborts.
void replayCorpus(const char* name, const Target& target)
{
    const QDir dir(sourceDir() + "/fuzz/corpus/" + name);
    // Files are sorted by name so they replay in a fixed order.
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    // An empty or missing directory fails here instead of passing with nothing replayed.
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << dir.path().toStdString();
    for (const QString& file : files) {
        QFile input(dir.filePath(file));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly)) << file.toStdString();
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(run(target, input.readAll().toStdString()), 0);
    }
}

// "0":value,"1":value,...
std::string keys(int count, const std::string& value = "0")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + value;
    return text;
}

// nestedObjects(2) gives {"a":{"a":0}}, one object per level.
std::string nestedObjects(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "{\"a\":";
    return text + "0" + std::string(depth, '}');
}

// repeatedKey(2) gives {"x":0,"x":1}: the same key with a new value each time.
std::string repeatedKey(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"x\":" : "\"x\":") + std::to_string(i);
    return "{" + text + "}";
}

std::string envelope(const std::string& config)
{
    return R"({"toolVersion":"1.0.0","config":)" + config + "}";
}

TEST(FuzzCorpus, ConfigFileOpenReplaysEveryKeptInput)
{
    replayCorpus("config_file", korvane::fuzz::configFileOpen);
}

TEST(FuzzCorpus, KeyboardResponsesReplayEveryKeptInput)
{
    replayCorpus("keyboard_response", korvane::fuzz::keyboardResponses);
}

// Inputs too large to keep as files: made here, run through the same target.
TEST(FuzzCorpus, ConfigFileOpenSurvivesHugeAndDeepInputs)
{
    // 1 << 20 gives 1,048,576 characters of 'x'.
    const std::string megabyte(1 << 20, 'x');
    const std::vector<std::pair<const char*, std::string>> inputs = {
        {"100,000 keys (1 MB)", envelope(R"({"x":{)" + keys(100000) + "}}")},
        {"120,000 keys, over the size limit", envelope(R"({"x":{)" + keys(120000) + "}}")},
        {"90,000 layers", envelope(R"({"firmware":{"productCode":2},"keymap":{"layerMap":{)" + keys(90000, "[]") + "}}}")},
        {"one 1 MB text", envelope(R"({"x":")" + megabyte + "\"}")},
        {"one text just under the limit", envelope(R"({"x":")" + std::string(1000000, 'y') + "\"}")},
        {"100,000 nested lists", std::string(100000, '[') + std::string(100000, ']')},
        {"nested lists as the keymap", envelope(R"({"keymap":)" + std::string(50000, '[') + std::string(50000, ']') + "}")},
        {"50,000 nested objects", nestedObjects(50000)},
        {"100,000 repeats of one key", envelope(repeatedKey(100000))},
    };
    for (const auto& [what, input] : inputs) {
        SCOPED_TRACE(what);
        // Each generated input must return 0, just like a corpus file.
        EXPECT_EQ(run(korvane::fuzz::configFileOpen, input), 0);
    }
}

} // namespace
