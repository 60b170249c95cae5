#pragma once

#include <exception>
#include <string>

// The platform's exception class: every error the layer raises is one of these, carrying a
// message meant for the user.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : FMessage(std::move(message)) {}
  const std::string& Message() const { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

// A value that cannot be converted or assigned (a null font given to Assign, say).
class EConvertError : public Exception {
  using Exception::Exception;
};

// A component misused: a bad or duplicate name, a registration nobody receives.
class EComponentError : public Exception {
  using Exception::Exception;
};

// A class name that the class registry does not know.
class EClassNotFound : public Exception {
  using Exception::Exception;
};

// A form file that cannot be read; the message names the line, the column and the property.
class EReadError : public Exception {
  using Exception::Exception;
};

// An operation that is invalid in the object's current state.
class EInvalidOperation : public Exception {
  using Exception::Exception;
};

// Memory or another resource that cannot be had (a bitmap of an absurd size).
class EOutOfResources : public Exception {
  using Exception::Exception;
};
