// The exceptions that plug-ins and the host raise. Their texts are Portuguese, since the clerk reads them, and they
// cross the plug-in boundary with type and text unchanged.
#pragma once

#include <stdexcept>

// A general failure, and the base of all the others.
class __attribute__((visibility("default"))) Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text or value is not the number, date or Boolean that was asked for.
class __attribute__((visibility("default"))) EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A statement failed, or a dataset was asked for something that it does not have.
class __attribute__((visibility("default"))) EDatabaseError : public Exception {
 public:
  using Exception::Exception;
};

// Ends the print silently: no error is shown, and the sections and messages so far are kept.
class __attribute__((visibility("default"))) EAbort : public Exception {
 public:
  using Exception::Exception;
  EAbort() : Exception("Operação cancelada.") {}
};
