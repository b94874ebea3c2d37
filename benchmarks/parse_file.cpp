// The yardstick of a whole process that loads a payload: reads a JSON file, parses it and frees it.
// Exits with success only for a JSON object that has the member given.

#include <cpprest/json.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: parse_file PATH MEMBER\n";
        return EXIT_FAILURE;
    }
    try {
        std::string text(std::filesystem::file_size(argv[1]), '\0');
        std::ifstream(argv[1], std::ios::binary).read(text.data(), static_cast<std::streamsize>(text.size()));
        const web::json::value document = web::json::value::parse(text);
        return document.has_field(argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "error: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
