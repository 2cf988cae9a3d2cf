// make_sample SOURCE_FOLDER OUTPUT_FOLDER: writes the sample study with the suite's own writers.
#include <exception>
#include <filesystem>
#include <iostream>

#include "sample/sample_habitat.h"
#include "sample/sample_study.h"
#include "sample/sample_transects.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace vardune::sample;
  if (argc != 3) {
    std::cerr << "usage: make_sample SOURCE_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const fs::path source = fs::absolute(argv[1]);
    fs::create_directories(argv[2]);
    fs::current_path(argv[2]);  // It is drive C: from here on.

    WriteSampleHabitat(source, WriteSampleStudy(source));
    fs::copy_file(source / "gage.txt", "SAMPLE.TAB", fs::copy_options::overwrite_existing);
    WriteSampleTransects(source);
  } catch (const std::exception& error) {
    std::cerr << "make_sample: " << error.what() << '\n';
    return 1;
  }
}
