// Builds the five binary data files of param/ from the text tables of data/.
//
//   make_param <data directory> <param directory>
//
// The output depends on the tables alone: rebuilding gives identical bytes.

#include <iostream>

#include "tools/data_set.hpp"
#include "tools/param_files.hpp"
#include "tools/text_table.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_param <data directory> <param directory>\n";
    return 2;
  }
  try {
    const kavlor::data::DataSet set = kavlor::data::read_data_set(argv[1]);
    kavlor::data::write_param_files(kavlor::data::encode_param_files(set), argv[2]);
  } catch (const kavlor::data::TableError& error) {
    std::cerr << "make_param: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
