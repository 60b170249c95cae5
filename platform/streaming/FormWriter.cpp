#include "FormWriter.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "FormLimits.h"
#include "FormText.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"

namespace {

// Hex digits per line of binary data: 32 bytes, so that a line stays short and a changed picture
// changes only the lines it touches.
constexpr std::size_t kBytesPerLine = 32;

class TFormWriter {
 public:
  explicit TFormWriter(const TComponent& root) : FRoot(root) {
    FChildren.resize(static_cast<std::size_t>(root.ComponentCount()) + 1);
    std::unordered_map<const TComponent*, std::size_t> slot;
    for (int i = 0; i < root.ComponentCount(); ++i)
      slot[root.Components(i)] = static_cast<std::size_t>(i) + 1;
    for (int i = 0; i < root.ComponentCount(); ++i) {
      const TComponent* c = root.Components(i);
      const TComponent* parent = c->HasParent() ? c->GetParentComponent() : nullptr;
      auto it = parent ? slot.find(parent) : slot.end();
      FChildren[it == slot.end() ? 0 : it->second].push_back(static_cast<std::size_t>(i) + 1);
    }
  }

  std::string Write() {
    WriteBlock(FRoot, 0, 0);
    return std::move(FOut);
  }

 private:
  // Writes a component's block; slot is its place in FChildren (0 for root, index + 1 for the
  // components root owns). A component whose parent chain never reaches root is not reached.
  void WriteBlock(const TComponent& c, std::size_t slot, int depth) {
    const std::string title =
        QuoteForMessage(c.Name().empty() ? std::string(c.ClassName()) : c.Name());
    if (c.Name().size() > formlimits::kMaxIdentLength)
      throw EInvalidOperation(title + ": a name longer than " +
                              std::to_string(formlimits::kMaxIdentLength) + " characters");
    if (depth >= formlimits::kMaxNesting)
      throw EInvalidOperation(title + ": components nested deeper than " +
                              std::to_string(formlimits::kMaxNesting) + " levels");
    if (depth > 0 && ++FComponents > formlimits::kMaxComponents)
      throw EInvalidOperation("more than " + std::to_string(formlimits::kMaxComponents) +
                              " components");
    FBlockProperties = 0;
    FTitle = title;
    Indent(depth);
    FOut += c.ClassName();
    if (!c.Name().empty()) FOut += ' ' + c.Name();
    FOut += " {\n";
    WriteProperties(c, "", depth + 1, 1, true);
    for (std::size_t child : FChildren[slot])
      WriteBlock(*FRoot.Components(static_cast<int>(child) - 1), child, depth + 1);
    Indent(depth);
    FOut += "}\n";
  }

  void WriteProperties(const TObject& obj, const std::string& prefix, int depth, int parts,
                       bool isComponent) {
    for (const TPropInfo* info : obj.ClassType().Properties()) {
      if (!info->IsStored || (info->StoredIf && !info->StoredIf(&obj))) continue;
      // A component's name stands in its block's first line.
      if (isComponent && prefix.empty() && SameText(info->Name, "Name")) continue;
      switch (info->Kind()) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkEnumeration:
        case TTypeKind::tkBoolean:
        case TTypeKind::tkSet: {
          if (!info->GetOrd || !info->SetOrd) break;
          const std::int64_t v = info->GetOrd(&obj);
          if (info->Default && v == *info->Default) break;
          StartLine(depth, prefix, info->Name);
          AppendOrdinal(*info->Type, v);
          FOut += '\n';
          break;
        }
        case TTypeKind::tkString: {
          if (!info->GetStr || !info->SetStr) break;
          const std::string s = info->GetStr(&obj);
          if (s.empty()) break;
          StartLine(depth, prefix, info->Name);
          formtext::AppendQuoted(FOut, s);
          FOut += '\n';
          break;
        }
        case TTypeKind::tkMethod: {
          if (!info->GetMethod || !info->SetMethod) break;
          const TNotifyEvent ev = info->GetMethod(&obj);
          const char* name = ev.MethodName();
          // Only a published method of the form can be bound again when the file is read.
          if (!name || ev.Data() != &FRoot || !FRoot.ClassType().FindMethod(name)) break;
          StartLine(depth, prefix, info->Name);
          FOut += name;
          FOut += '\n';
          break;
        }
        case TTypeKind::tkClass:
          WriteObject(obj, *info, prefix, depth, parts);
          break;
      }
    }
  }

  void WriteObject(const TObject& owner, const TPropInfo& info, const std::string& prefix,
                   int depth, int parts) {
    const TPersistent* obj = info.GetObj ? info.GetObj(&owner) : nullptr;
    if (!obj) return;
    // A reference to a component is stored as its name, when the reader can find it by that:
    // the form itself or a named component of it.
    if (obj->InheritsFrom(TComponent::ClassInfo())) {
      const auto* c = static_cast<const TComponent*>(obj);
      if (c->Name().empty() || (c != &FRoot && c->Owner() != &FRoot) || !info.SetObj) return;
      StartLine(depth, prefix, info.Name);
      FOut += c->Name();
      FOut += '\n';
      return;
    }
    switch (obj->StoredForm()) {
      case TStoredForm::sfProperties:
        if (parts < formlimits::kMaxPathParts)
          WriteProperties(*obj, prefix + info.Name + ".", depth, parts + 1, false);
        break;
      case TStoredForm::sfStrings: {
        const std::vector<std::string> lines = obj->GetStoredStrings();
        if (lines.empty()) break;
        StartLine(depth, prefix, info.Name);
        FOut += "(\n";
        for (const std::string& line : lines) {
          Indent(depth + 1);
          formtext::AppendQuoted(FOut, line);
          FOut += '\n';
        }
        Indent(depth);
        FOut += ")\n";
        break;
      }
      case TStoredForm::sfBinary: {
        const std::vector<std::uint8_t> bytes = obj->GetStoredBinary();
        if (bytes.empty()) break;
        StartLine(depth, prefix, info.Name);
        FOut += "<\n";
        for (std::size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
          Indent(depth + 1);
          formtext::AppendHex(
              FOut, std::span(bytes).subspan(at, std::min(kBytesPerLine, bytes.size() - at)));
          FOut += '\n';
        }
        Indent(depth);
        FOut += ">\n";
        break;
      }
    }
  }

  void AppendOrdinal(const TTypeInfo& type, std::int64_t v) { FOut += OrdinalText(type, v); }

  void StartLine(int depth, const std::string& prefix, const char* name) {
    if (++FBlockProperties > formlimits::kMaxBlockProperties)
      throw EInvalidOperation(FTitle + ": a block with more than " +
                              std::to_string(formlimits::kMaxBlockProperties) + " properties");
    if (++FProperties > formlimits::kMaxProperties)
      throw EInvalidOperation("more than " + std::to_string(formlimits::kMaxProperties) +
                              " properties in the file");
    Indent(depth);
    FOut += prefix;
    FOut += name;
    FOut += " = ";
  }

  void Indent(int depth) { FOut.append(static_cast<std::size_t>(depth) * 2, ' '); }

  const TComponent& FRoot;
  // The slots of the components nested directly in each block: [0] lists root's, [i + 1]
  // Components(i)'s.
  std::vector<std::vector<std::size_t>> FChildren;
  std::string FOut;
  // What the reader counts against its limits, so that the file written stays readable: the
  // blocks nested in root's, the property lines of the whole file and of the block being
  // written, and that block's title.
  int FComponents = 0;
  std::size_t FProperties = 0;
  std::size_t FBlockProperties = 0;
  std::string FTitle;
};

}  // namespace

std::string OrdinalText(const TTypeInfo& type, std::int64_t v) {
  if (type.Kind != TTypeKind::tkSet) {
    if (const char* name = type.IdentOf(v)) return name;
    return std::to_string(v);
  }
  std::string out = "[";
  if (type.ElemType)
    for (const TIdent& id : type.ElemType->Idents)
      if (id.Value >= 0 && id.Value < 32 && (v >> id.Value) & 1) {
        if (out.size() > 1) out += ", ";
        out += id.Name;
      }
  return out + "]";
}

std::string WriteComponent(const TComponent& root) { return TFormWriter(root).Write(); }
