/*
 * Parses a menu resource script into a tree of MenuItem entries. parse_menu_template reads the
 * menu number and the word MENU, then read_block takes one BEGIN to END block and calls itself for
 * each POPUP. They share one reader, and each call leaves it just past its own END, where the
 * caller goes on.
 */
#include "kit/menu_template.hpp"

#include "kit/rc_tokens.hpp"

namespace kit {

namespace {

// Pop-ups nest by recursion; a bound keeps a damaged resource from
// exhausting the stack. Real menus nest two or three levels deep.
constexpr int max_popup_depth = 16;

std::vector<MenuItem> read_block(RcReader& in, int depth) {
  in.expect_word("BEGIN");
  std::vector<MenuItem> items;
  while (!in.at_word("END")) {
    // Tested first, so that a source which stops early is reported as a missing END and not as an
    // unexpected word.
    if (in.at(RcToken::Kind::End)) in.fail_here("the menu has no END");
    MenuItem item;
    if (in.at_word("POPUP")) {
      const RcToken& popup = in.peek();
      in.next();
      item.text = in.expect_string("the popup text");
      // The menu's own block has depth 1. A pop-up found at depth 15 is still read, as depth 16,
      // and one inside that fails before the recursion.
      if (depth == max_popup_depth)
        in.fail(popup, "pop-up menus nest more than " + std::to_string(max_popup_depth) + " deep");
      item.items = read_block(in, depth + 1);
    } else if (in.at_word("MENUITEM")) {
      in.next();
      if (in.at_word("SEPARATOR")) {
        in.next();
        item.separator = true;
      } else {
        item.text = in.expect_string("the item text");
        in.expect_comma("the command number");
        const RcToken& token = in.peek();
        item.id = in.expect_int("the command number");
        // 0 must stay free: is_popup takes an entry with id 0 that is no separator for a pop-up.
        if (item.id <= 0) in.fail(token, "a command number must be positive");
      }
    } else {
      in.fail_here("expected POPUP, MENUITEM or END, found " + describe_token(in.peek()));
    }
    items.push_back(std::move(item));
  }
  in.next();
  return items;
}

}  // namespace

MenuTemplate parse_menu_template(std::string_view source, std::string_view resource_name, int expected_id) {
  RcReader in(tokenize_resource_script(source, resource_name), resource_name);
  MenuTemplate menu;
  const RcToken& id_token = in.peek();
  menu.id = in.expect_int("the menu number");
  if (expected_id != 0 && menu.id != expected_id)
    in.fail(id_token, "menu number " + std::to_string(menu.id) + " in the resource of menu " +
                          std::to_string(expected_id));
  in.expect_word("MENU");
  menu.items = read_block(in, 1);
  if (!in.at(RcToken::Kind::End)) in.fail_here("text after the menu's END: " + describe_token(in.peek()));
  return menu;
}

}  // namespace kit
