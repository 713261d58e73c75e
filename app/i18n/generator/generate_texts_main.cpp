/*
 * Parses the schema and both tables, builds the checked model and writes each generated file into
 * the output directory, creating it when needed. Exit code 2 means wrong arguments, 1 a data fault
 * or a write failure with its message on stderr, and 0 success.
 */
#include "i18n/format/text_model.h"
#include "i18n/generator/text_code_generator.h"

#include <filesystem>
#include <fstream>
#include <iostream>

// Build step: checks the text tables against each other and writes their typed access.
// Usage: korvane_text_generator parameters.txt en.txt ja.txt output-dir
int main(int argc, char** argv)
{
    using namespace korvane::textformat;
    if (argc != 5) {
        std::cerr << "usage: " << argv[0] << " parameters.txt en.txt ja.txt output-dir\n";
        return 2;
    }
    try {
        const Schema schema = parseSchemaFile(readFile(argv[1]), argv[1]);
        const TableFile english = parseTableFile(readFile(argv[2]), argv[2]);
        const TableFile japanese = parseTableFile(readFile(argv[3]), argv[3]);
        const TextModel model = buildTextModel(schema, english, japanese);
        const std::filesystem::path dir(argv[4]);
        std::filesystem::create_directories(dir);
        // Files are written in name order; a failure stops the run with the earlier files already
        // written.
        for (const auto& [name, content] : generateTextCode(model)) {
            std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
            out << content;
            if (!out) {
                std::cerr << (dir / name).string() << ": cannot be written\n";
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
