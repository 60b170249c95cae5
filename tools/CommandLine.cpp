/*
 * Turns formtool's arguments into a TCommandLine. ParseCommandLine first looks for a help request
 * anywhere, then maps the first argument to a command. TArgumentReader walks the rest, taking each
 * option's value as it meets it and gathering positional arguments, which TakePositional hands out
 * by command once all options are known. An option is accepted only for the commands that use it,
 * and every error is an EUsageError naming the first thing wrong.
 */
#include "CommandLine.h"
#include "core/MessageText.h"

#include <charconv>
#include <string_view>

const char* const kUsageText =
    "usage: formtool render (FORM | --demo) [--set OBJ.PROP=VALUE]... [--ppi N]\n"
    "                       [--control NAME] [--focus NAME] [--strict] --out FILE.png\n"
    "       formtool render FORM FILE.png [options]\n"
    "           render the form to a PNG image: the window's client area with its border\n"
    "       formtool write (FORM | --demo) [--set OBJ.PROP=VALUE]... [--ppi N] [--strict]\n"
    "                      [--out FILE]\n"
    "           write the form back as a form file (to standard output without --out)\n"
    "       formtool get (FORM | --demo) [--set OBJ.PROP=VALUE]... [--ppi N] [--strict]\n"
    "                    OBJ.PROP...\n"
    "           print each property's value on a line of its own, as a form file writes it\n"
    "       formtool props CLASS\n"
    "           list a class's published properties: name, kind, storage default\n"
    "       formtool palette PACKAGE.so [ENTRY]\n"
    "           list what a package registers (ENTRY defaults to uUserColorGauge_Register)\n"
    "       formtool --help\n"
    "       formtool --version\n"
    "\n"
    "options:\n"
    "  --demo           the demo's own form, TForm1, with its track bar's handler live\n"
    "  --set OBJ.PROP=VALUE\n"
    "                   set a property after loading, through its setter, with VALUE in the\n"
    "                   form file's syntax (57, clRed, True, [fsBold], '\"text\"'); OBJ is a\n"
    "                   component of the form, or the form itself by its name or left out;\n"
    "                   a nested property is OBJ.Font.Height\n"
    "  --ppi N          load the form at N pixels per inch (24 to 960; 96 without it)\n"
    "  --control NAME   write only that control's rectangle of the rendered form\n"
    "  --focus NAME     show that control focused (by default the first in tab order)\n"
    "  --strict         fail (exit 1) when a dialog shows; without it the dialog is\n"
    "                   printed as one line on standard error and answered with OK\n"
    "  --out FILE       the file to write\n"
    "\n"
    "exit status: 0 on success, 1 on any error\n";

namespace {

using TCommand = TCommandLine::TCommand;

// A lone "-" is not an option and is kept as a positional argument; anything longer starting with
// '-', a negative number included, is one.
bool IsOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

// Reads the arguments of one command: its options, each taking its value from the next
// argument or after '=', and its positional arguments.
class TArgumentReader {
 public:
  TArgumentReader(const std::vector<std::string>& args, std::string_view command)
      : FArgs(args), FCommand(command) {}

  // Options may stand before, between or after positional arguments; only after "--" is everything
  // positional, even text starting with '-'.
  void Read(TCommandLine& line) {
    const bool loadsForm = line.Command == TCommand::Render || line.Command == TCommand::Write ||
                           line.Command == TCommand::Get;
    std::vector<std::string> positional;
    // FAt is a member so that Value can consume the next argument; the loop's increment then steps
    // past it.
    for (FAt = 1; FAt < FArgs.size(); ++FAt) {
      const std::string& arg = FArgs[FAt];
      if (arg == "--") {
        positional.insert(positional.end(), FArgs.begin() + FAt + 1, FArgs.end());
        break;
      }
      if (!IsOption(arg)) {
        positional.push_back(arg);
        continue;
      }
      // For "--ppi=120" the name is "--ppi", so both spellings of an option reach the same branch.
      const std::string_view name = OptionName(arg);
      const bool render = line.Command == TCommand::Render;
      if (loadsForm && name == "--demo") {
        NoValue(arg);
        Once(line.Demo, name);
        line.Demo = true;
      } else if (loadsForm && name == "--strict") {
        // Repeating --strict changes nothing and --set is meant to repeat, so neither goes through
        // Once.
        NoValue(arg);
        line.Strict = true;
      } else if (loadsForm && name == "--set") {
        line.Sets.push_back(Value(arg, "an assignment OBJ.PROP=VALUE"));
      } else if (loadsForm && name == "--ppi") {
        // Resolution never returns less than 24, so a nonzero PixelsPerInch can only mean --ppi
        // was read already.
        Once(line.PixelsPerInch != 0, name);
        line.PixelsPerInch = Resolution(Value(arg, "a resolution in pixels per inch"));
      } else if (render && name == "--focus") {
        Once(!line.Focus.empty(), name);
        line.Focus = NonEmpty(Value(arg, "a control's name"), name);
      } else if (render && name == "--control") {
        Once(!line.Control.empty(), name);
        line.Control = NonEmpty(Value(arg, "a control's name"), name);
      } else if ((render || line.Command == TCommand::Write) && name == "--out") {
        Once(!line.Out.empty(), name);
        line.Out = NonEmpty(Value(arg, "a file name"), name);
      } else {
        // An option of another command also lands here, e.g. --out given to get.
        throw EUsageError(std::string(FCommand) + " has no option " + QuoteForMessage(name));
      }
    }
    // Positional arguments are handed out only now, because whether the first is a form file
    // depends on --demo, which may come later on the line.
    TakePositional(line, positional);
  }

 private:
  static std::string_view OptionName(std::string_view arg) {
    const std::size_t eq = arg.find('=');
    return eq == std::string_view::npos ? arg : arg.substr(0, eq);
  }

  void NoValue(const std::string& arg) const {
    if (arg.find('=') != std::string::npos)
      throw EUsageError(QuoteForMessage(OptionName(arg)) + " takes no value");
  }

  static void Once(bool given, std::string_view name) {
    if (given) throw EUsageError(std::string(name) + " is given twice");
  }

  // The option's value: after '=' in the same argument, else the next argument.
  std::string Value(const std::string& arg, const char* what) {
    // A value after '=' may be empty, as in "--set="; NonEmpty rejects that only for the options
    // that call it.
    const std::size_t eq = arg.find('=');
    if (eq != std::string::npos) return arg.substr(eq + 1);
    if (FAt + 1 >= FArgs.size()) throw EUsageError(std::string(OptionName(arg)) + " needs " + what);
    // The next argument becomes the value even when it starts with '-', so "--set -x" gives "-x".
    return FArgs[++FAt];
  }

  static std::string NonEmpty(std::string value, std::string_view name) {
    if (value.empty()) throw EUsageError(std::string(name) + " needs a value, not an empty one");
    return value;
  }

  static int Resolution(const std::string& text) {
    int value = 0;
    // from_chars takes no spaces or '+', and the end check rejects trailing text, so "96dpi"
    // fails; "-5" parses but fails the range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < kMinPixelsPerInch ||
        value > kMaxPixelsPerInch)
      throw EUsageError("--ppi takes a whole number from " + std::to_string(kMinPixelsPerInch) +
                        " to " + std::to_string(kMaxPixelsPerInch) + ", not '" + QuoteForMessage(text) + "'");
    return value;
  }

  void TakePositional(TCommandLine& line, std::vector<std::string>& positional) const {
    std::size_t at = 0;
    const auto take = [&] { return positional[at++]; };
    const auto left = [&] { return positional.size() - at; };
    switch (line.Command) {
      case TCommand::Render:
      case TCommand::Write:
      case TCommand::Get:
        // With --demo no form file is taken, so a first positional argument is left over and
        // reported below.
        if (!line.Demo) {
          if (left() == 0)
            throw EUsageError(std::string(FCommand) + " needs a form file or --demo");
          line.FormPath = take();
        }
        break;
      default:
        break;
    }
    switch (line.Command) {
      case TCommand::Render:
        // The older spelling names the image after the form: render FORM OUT.png.
        if (left() > 0 && !line.Demo && line.Out.empty()) line.Out = take();
        break;
      case TCommand::Get:
        // get takes every remaining argument as a property path.
        if (left() == 0) throw EUsageError("get needs at least one OBJ.PROP to print");
        while (left() > 0) line.Names.push_back(take());
        break;
      case TCommand::Props:
        if (left() == 0) throw EUsageError("props needs a class name");
        line.Names.push_back(take());
        break;
      case TCommand::Palette:
        if (left() == 0) throw EUsageError("palette needs a package file");
        line.Names.push_back(take());
        // The optional entry; a third argument is left over and reported.
        if (left() > 0) line.Names.push_back(take());
        break;
      default:
        break;
    }
    // Whatever was not taken above is an error; for render, and for write with --demo, the message
    // says why.
    if (left() > 0) {
      const std::string message = "unexpected argument '" + QuoteForMessage(positional[at]) + "'";
      if (line.Command == TCommand::Render)
        throw EUsageError(message + ": the image is named by --out");
      if (line.Demo && line.Command == TCommand::Write)
        throw EUsageError(message + ": --demo loads the demo's form instead of a file");
      throw EUsageError(message);
    }
    // Checked after the leftovers, so a stray argument is reported first; "render a.form" alone
    // fails here.
    if (line.Command == TCommand::Render && line.Out.empty())
      throw EUsageError("render needs --out FILE.png");
  }

  // The reader holds a reference to the arguments and a view of the command's string, so it must
  // not outlive them; ParseCommandLine uses it only as a temporary.
  const std::vector<std::string>& FArgs;
  std::string_view FCommand;
  std::size_t FAt = 0;
};

}  // namespace

// Example: {"render", "a.form", "a.png", "--ppi=120"} gives Render with FormPath "a.form", Out
// "a.png" and PixelsPerInch 120.
TCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  TCommandLine line;
  // Asking for help wins over anything else on the line, as the usage is what a user who typed
  // it wants to see.
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") return line;
  // The help scan runs first, so an empty list is the only case that fails here, and "-h" wins
  // even as an option's value.
  if (args.empty()) throw EUsageError("no command given");
  const std::string& command = args[0];
  // The "help" command returns the default line, whose command is Help, before any other argument
  // is checked.
  if (command == "help") return line;
  // The command must be the first argument: "--demo render" fails as an unknown option.
  if (command == "render")
    line.Command = TCommand::Render;
  else if (command == "write")
    line.Command = TCommand::Write;
  else if (command == "get")
    line.Command = TCommand::Get;
  else if (command == "props")
    line.Command = TCommand::Props;
  else if (command == "palette")
    line.Command = TCommand::Palette;
  else
    throw EUsageError((IsOption(command) ? "unknown option " : "unknown command ") +
                      QuoteForMessage(command));
  TArgumentReader(args, command).Read(line);
  return line;
}
