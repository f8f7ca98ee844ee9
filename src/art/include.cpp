/*
 * Copies an SVG text from left to right into a new string, putting a group with the named content
 * in place of each use element that points outside the document. Pictures come through the read
 * callback and are expanded recursively before their root is stripped; figures come from the rig
 * and are inserted as drawn. The recursion shares one stack of the paths being expanded, which
 * serves both the cycle check and the error messages. The scan is plain text search, not XML
 * parsing.
 */
#include "art/include.h"

#include <vector>

namespace slip::art {

namespace {

std::optional<std::string> Attr(std::string_view tag, std::string_view name) {
  for (size_t at = 0; (at = tag.find(name, at)) != std::string_view::npos; at += name.size()) {
    // Without this check, a search for href would match inside xlink:href, where the character
    // before the hit is a colon.
    bool start = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t';
    size_t eq = at + name.size();
    if (!start || eq >= tag.size() || tag[eq] != '=') continue;
    // The quote that opens the value must also close it, so a double-quoted value may hold single
    // quotes.
    char q = tag[eq + 1];
    size_t end = tag.find(q, eq + 2);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(tag.substr(eq + 2, end - eq - 2));
  }
  return std::nullopt;
}

// The content of a document's root <svg> element.
std::string Inner(std::string_view svg) {
  // A text with no svg element comes back whole. The closing tag is searched from the end, so
  // nested svg elements stay in the content.
  size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return std::string(svg);
  size_t start = svg.find('>', open);
  size_t end = svg.rfind("</svg>");
  if (start == std::string_view::npos || end == std::string_view::npos || end < start) return "";
  return std::string(svg.substr(start + 1, end - start - 1));
}

std::optional<std::string> ExpandIn(std::string_view svg, std::vector<std::string>& stack, const ReadArt& read,
                                    const Rig* rig, std::string& error) {
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t at = svg.find("<use", pos);
    if (at == std::string_view::npos) break;
    size_t close = svg.find('>', at);
    if (close == std::string_view::npos) {
      error = stack.back() + ": an unclosed <use>";
      return std::nullopt;
    }
    std::string_view tag = svg.substr(at, close - at + 1);
    size_t end = close + 1;
    if (tag[tag.size() - 2] != '/') {  // <use ...></use>
      // The 6 steps past the closing tag; without one, only the opening tag is consumed.
      size_t paired = svg.find("</use>", close);
      if (paired != std::string_view::npos) end = paired + 6;
    }
    auto href = Attr(tag, "href");
    if (!href) href = Attr(tag, "xlink:href");
    out.append(svg.substr(pos, at - pos));
    // Moved on before the branch below, so that a kept reference and a replaced one both resume
    // after the element.
    pos = end;
    if (!href || href->empty() || (*href)[0] == '#') {  // a reference inside the file stays
      out.append(svg.substr(at, end - at));
      continue;
    }
    std::string transform = Attr(tag, "transform").value_or("");
    std::string x = Attr(tag, "x").value_or("0"), y = Attr(tag, "y").value_or("0");
    std::string opacity = Attr(tag, "opacity").value_or("");
    std::string content;
    if (href->rfind("figure:", 0) == 0) {
      if (!rig) {
        error = stack.back() + ": no rig for " + *href;
        return std::nullopt;
      }
      std::string why;
      auto fig = rig->Figure(href->substr(7), why);
      if (!fig) {
        error = stack.back() + ": " + why;
        return std::nullopt;
      }
      content = Inner(*fig);
    } else {
      // Only paths still open are compared: a picture may include the same prop twice side by
      // side, but a including b including a fails here.
      for (auto& s : stack)
        if (s == *href) {
          error = stack.back() + " includes " + *href + ", which includes it again";
          return std::nullopt;
        }
      auto text = read(*href);
      if (!text) {
        error = stack.back() + ": no picture " + *href;
        return std::nullopt;
      }
      stack.push_back(*href);
      auto inner = ExpandIn(*text, stack, read, rig, error);
      // Popped before the result is checked, so the stack is balanced on failure too.
      stack.pop_back();
      if (!inner) return std::nullopt;
      content = Inner(*inner);
    }
    // The element's transform is written before the shift and so applies outside it: with scale(2)
    // and x of 10, the content lands 20 to the right.
    out += "<g transform=\"" + transform + " translate(" + x + " " + y + ")\"" +
           (opacity.empty() ? "" : " opacity=\"" + opacity + "\"") + ">" + content + "</g>";
  }
  out.append(svg.substr(pos));
  return out;
}

}  // namespace

std::optional<std::string> Expand(std::string_view svg, std::string_view path, const ReadArt& read, const Rig* rig,
                                  std::string& error) {
  std::vector<std::string> stack{std::string(path)};
  return ExpandIn(svg, stack, read, rig, error);
}

}  // namespace slip::art
