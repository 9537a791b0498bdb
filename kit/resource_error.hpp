#pragma once
// The error of a resource that is missing or malformed. Its message names the
// resource and, for a malformed one, the line: "dialogs/108.rc line 6: ...".

#include <stdexcept>
#include <string>

namespace kit {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kit
