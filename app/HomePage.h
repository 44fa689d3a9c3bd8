#pragma once
// The one link target of the program: the maker's home page. The host lies
// under the reserved example domain, so that no real site is named.

#define HOME_PAGE_URL "http://tolvane.example/entry.html?id=214"
