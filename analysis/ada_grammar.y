/* Ada 95 compilation-unit grammar, with the actions that turn the parse of
   one source file into its unit list. Productions are numbered in comments;
   the numbers are bison's own rule numbers (rule 0 is the start rule). It is
   also the base of the later revisions' grammar: see ada2022_overlay.y. */

%code requires {
#include "analysis/semantic_value.h"
}

%code {
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "analysis/ac_tree.h"
#include "analysis/parse_actions.h"
#include "analysis/parse_strings.h"
#include "analysis/scanner.h"
#include "analysis/parse_refusal.h"
#include "driver/ac_mem.h"

/* The state and value stacks hold 400 entries, counted as the syntax nests
   rather than as this grammar spells it: an AND THEN, OR ELSE or NOT IN
   counts as one entry once anything is pushed after it, and the pragma
   list of a place that the mended productions add (2.8: 430, 431, 436,
   439-441, 477, 528, 529 and 531) as none. Bison counts its stack as
   exhausted once the last entry is filled, so it is given one more. When
   that is filled, yyoverflow (in the epilogue) counts the stacks and leaves
   them room up to the 401st counted entry, which comes to yyerror like a
   syntax error, as "memory exhausted", and is reported as one. */
#define YYINITDEPTH 401
#define yyoverflow(message, states, state_bytes, values, value_bytes, size) \
  parse_stack_overflow(message, states, state_bytes, values, size)
template <typename State, typename Size>
static void parse_stack_overflow(const char* message, State** states, Size state_bytes, SemanticValue** values,
                                 Size* size);
/* Never called, as the stacks grow through yyoverflow; named so that no
   allocation can bypass the guarded allocator. */
#define YYMALLOC ac_alloc
#define YYFREE ac_free

/* Bison's size of the stacks while they are the deep ones, in the parse
   that moved them there (see the epilogue); null until then. */
static std::ptrdiff_t* deep_stack_size;

/* Called by the productions that drop an entry counting for none: the room
   yyoverflow left the stacks assumed that entry stays, so it counts them
   again at the next push. The later revisions' grammar inherits some of
   these actions but not the epilogue, so it never has deep stacks here. */
static void parse_stack_recount() {
  if (deep_stack_size) *deep_stack_size = 1;
}

/* There is no error recovery: the first error refuses the source, and the
   parser, finding no rule for it, stops. A syntax error is then read for
   what it found (syntax_error_read, after the parser's tables), out of
   yyparse: inlined there, it costs every accepted parse. */
[[gnu::cold, gnu::noinline]] static void syntax_error_read();
static void yyerror(const char* message) {
  if (std::strcmp(message, "memory exhausted") == 0) {
    parse_refuse(RefusalKind::stack_full);
    return;
  }
  parse_refuse(RefusalKind::syntax);
  syntax_error_read();
}

/* The symbol that stands on the stack for the reserved word `word` that
   opened a construct: a case statement's CASE is taken into case_head. */
#define opening_symbol(word) ((word) == YYSYMBOL_CASE ? YYSYMBOL_case_head : (word))

/* The scanner returns the numbers of analysis/ada_tokens.def. This grammar
   declares them as its own; a grammar that numbers its tokens as its
   symbols (api.token.raw, with PARSER_NUMBERS_TOKENS defined) has each
   token turned into its own number as it is read, once, where bison would
   turn it into a symbol at every state that looks at it. */
#ifdef PARSER_NUMBERS_TOKENS
static constexpr auto parser_numbers = [] {
  std::array<int, std::ranges::max(every_token) + 1> numbers{};
  numbers.fill(YYSYMBOL_YYUNDEF);
#define ADA_DELIMITER(NAME, number, spelling, since) numbers[number] = TOKEN_##NAME;
#define ADA_WORD(spelling, NAME, number, since) numbers[number] = TOKEN_##NAME;
#define ADA_OTHER(NAME, number) numbers[number] = TOKEN_##NAME;
#include "analysis/ada_tokens.def"
  return numbers;
}();
#define parser_number(token) parser_numbers[token]
#else
#define ADA_DELIMITER(NAME, number, spelling, since) static_assert(TOKEN_##NAME == (number), #NAME);
#define ADA_WORD(spelling, NAME, number, since) static_assert(TOKEN_##NAME == (number), #NAME);
#define ADA_OTHER(NAME, number) static_assert(TOKEN_##NAME == (number), #NAME);
#include "analysis/ada_tokens.def"
#define parser_number(token) (token)
#endif

/* The symbol of the scanner's token `token`. */
#define scanner_symbol(token) YYTRANSLATE(parser_number(token))

/* The next token with its position, and its text for identifiers and
   literals, kept in the parse's string store. */
static int yylex() {
  const int token = next_parser_token_stored_text(yylval);
  parser_token_read();
  return parser_number(token);
}
}

/* After the parser's tables, in both grammars. */
%code epilogue {
/* Each grammar's own, as they read its tables. */
namespace {

/* A state of a parse run on the tables, with the line of the first token
   of the symbol that reached it. */
struct TableEntry {
  int state;
  int32_t line;
};

/* A parse run on the parser's tables alone, without actions. Tokens are
   tried on a trial stack, the stack's entries below what the try popped
   and then those it pushed; keep() makes it the stack. */
class TableParse {
 public:
  /* Whether the stack takes `token`, at `line`, after the reductions it
     calls for, as yyparse would. */
  bool tries(yysymbol_kind_t token, int32_t line) {
    kept_ = stack_.size();
    pushed_.clear();
    return take(token, line);
  }

  /* How many of `then`, in order, the stack takes after `token`; none
     when it does not take `token`. */
  std::size_t tries_before(yysymbol_kind_t token, std::span<const yysymbol_kind_t> then) {
    std::size_t taken = 0;
    if (tries(token, 0))
      while (taken < then.size() && take(then[taken], 0)) ++taken;
    return taken;
  }

  /* Makes the trial stack of the last try the stack. */
  void keep() {
    stack_.resize(kept_);
    stack_.insert(stack_.end(), pushed_.begin(), pushed_.end());
  }

  const std::vector<TableEntry>& entries() const { return stack_; }

 private:
  std::size_t trial_size() const { return kept_ + pushed_.size(); }
  const TableEntry& trial_entry(std::size_t index) const {
    return index < kept_ ? stack_[index] : pushed_[index - kept_];
  }

  /* As yyparse's loop from yybackup to the shift, on the trial stack;
     once at YYFINAL, where yyparse accepts, it takes nothing more. */
  bool take(yysymbol_kind_t token, int32_t line) {
    for (;;) {
      const int state = trial_entry(trial_size() - 1).state;
      if (state == YYFINAL) return false;
      int rule = yydefact[state];
      const int at = yypact[state] + token;
      if (!yypact_value_is_default(yypact[state]) && 0 <= at && at <= YYLAST && yycheck[at] == token) {
        const int action = yytable[at];
        if (action > 0) {
          pushed_.push_back({action, line});
          return true;
        }
        if (yytable_value_is_error(action)) return false;
        rule = -action;
      }
      if (rule == 0) return false;
      const std::size_t length = static_cast<std::size_t>(yyr2[rule]);
      const int32_t first_line = length > 0 ? trial_entry(trial_size() - length).line : line;
      const std::size_t popped = std::min(length, pushed_.size());
      pushed_.resize(pushed_.size() - popped);
      kept_ -= length - popped;
      const int symbol = yyr1[rule] - YYNTOKENS;
      const int from = trial_entry(trial_size() - 1).state;
      const int next = yypgoto[symbol] + from;
      pushed_.push_back(
          {0 <= next && next <= YYLAST && yycheck[next] == from ? yytable[next] : yydefgoto[symbol], first_line});
    }
  }

  std::vector<TableEntry> stack_ = {{0, 0}};
  std::size_t kept_ = 1;
  std::vector<TableEntry> pushed_;
};

/* A token inserted before the one refused must let the parse take that one
   and the tokens after it up to the second semicolon (the next statement
   or declaration may begin as the token inserted would go on: `generic`
   before a use clause); of several, those that let it take the most of
   this many are kept. */
constexpr int insertion_semicolons = 2;
constexpr std::size_t insertion_window = 64;

}  // namespace

/* Reads the source again from its start, on the tables, up to the token
   that yyparse refused, for what the refusal found and could have taken
   (parse_refusal_explain): yyparse's stack no longer says, as the default
   reductions that it made before it found the error may have gone past the
   last token taken, and the scanner keeps no earlier token's end. Only a
   refused source comes here, so an accepted one pays nothing for it; one
   that cannot be read again stays unexplained. */
static void syntax_error_read() {
  if (!scanner_rewind()) return;
  TableParse parse;
  int32_t end_line = 0;
  int32_t end_column = 0;
  int found = next_token_stored_text();
  for (; parse.tries(scanner_symbol(found), token_value.line); found = next_token_stored_text()) {
    /* Taken whole: this is no longer the source that yyparse refused. */
    if (found == ada_token::TOKEN_END_OF_INPUT) return;
    parse.keep();
    end_line = token_value.line;
    end_column = scanner_token_end_column();
  }
  std::vector<int> expected;
  for (const int token : every_token)
    if (parse_has_token(token) && parse.tries(scanner_symbol(token), 0)) expected.push_back(token);

  /* An END that only one reserved word may follow closes the construct that
     the word opened, the nearest below it. */
  const std::vector<TableEntry>& entries = parse.entries();
  int32_t opened_line = 0;
  if (YY_ACCESSING_SYMBOL(entries.back().state) == YYSYMBOL_END && expected.size() == 1 &&
      token_is_word(expected[0])) {
    const yysymbol_kind_t word = scanner_symbol(expected[0]);
    for (auto entry = entries.rbegin() + 1; entry != entries.rend() && opened_line == 0; ++entry) {
      const yysymbol_kind_t symbol = YY_ACCESSING_SYMBOL(entry->state);
      if (symbol == word || symbol == opening_symbol(word)) opened_line = entry->line;
    }
  }

  std::vector<yysymbol_kind_t> window;
  std::size_t required = 0;
  int semicolons = 0;
  for (int token = found; window.size() < insertion_window; token = next_token_stored_text()) {
    window.push_back(scanner_symbol(token));
    if (semicolons < insertion_semicolons) required = window.size();
    semicolons += token == ada_token::TOKEN_SEMICOLON;
    if (token == ada_token::TOKEN_END_OF_INPUT) break;
  }
  std::vector<int> insertable;
  std::size_t furthest = required;
  for (const int token : expected) {
    const std::size_t taken = parse.tries_before(scanner_symbol(token), window);
    if (taken > furthest) insertable.clear();
    if (taken >= furthest) {
      furthest = taken;
      insertable.push_back(token);
    }
  }
  parse_refusal_explain(found, expected, insertable, opened_line, end_line, end_column);
}
}

%define api.value.type {SemanticValue}
%define api.token.prefix {TOKEN_}
%expect 0
/* Each parse starts on bison's own stacks. */
%initial-action { deep_stack_size = nullptr; }

/* Token numbers are fixed: the scanner returns them and they never change. */
%token END_OF_INPUT 0
%token AMPERSAND             38   /* & */
%token TICK                  39   /* ' */
%token LEFT_PAREN            40   /* ( */
%token RIGHT_PAREN           41   /* ) */
%token STAR                  42   /* * */
%token PLUS                  43   /* + */
%token COMMA                 44   /* , */
%token MINUS                 45   /* - */
%token DOT                   46   /* . */
%token SLASH                 47   /* / */
%token COLON                 58   /* : */
%token SEMICOLON             59   /* ; */
%token LESS                  60   /* < */
%token EQUAL                 61   /* = */
%token GREATER               62   /* > */
%token BAR                  124   /* | */
%token DOUBLE_DOT           257   /* .. */
%token LEFT_LABEL_BRACKET   258   /* << */
%token BOX                  259   /* <> */
%token LESS_EQUAL           260   /* <= */
%token DOUBLE_STAR          261   /* ** */
%token NOT_EQUAL            262   /* /= */
%token RIGHT_LABEL_BRACKET  263   /* >> */
%token GREATER_EQUAL        264   /* >= */
%token ASSIGNMENT           265   /* := */
%token ARROW                266   /* => */
%token ABORT                267
%token ABS                  268
%token ABSTRACT             269
%token ACCEPT               270
%token ACCESS               271
%token ALIASED              272
%token ALL                  273
%token AND                  274
%token ARRAY                275
%token AT                   276
%token BEGIN                277
%token BODY                 278
%token CASE                 279
%token CONSTANT             280
%token DECLARE              281
%token DELAY                282
%token DELTA                283
%token DIGITS               284
%token DO                   285
%token ELSE                 286
%token ELSIF                287
%token END                  288
%token ENTRY                289
%token EXCEPTION            290
%token EXIT                 291
%token FOR                  292
%token FUNCTION             293
%token GENERIC              294
%token GOTO                 295
%token IF                   296
%token IN                   297
%token IS                   298
%token LIMITED              299
%token LOOP                 300
%token MOD                  301
%token NEW                  302
%token NOT                  303
%token NULL                 304
%token OF                   305
%token OR                   306
%token OTHERS               307
%token OUT                  308
%token PACKAGE              309
%token PRAGMA               310
%token PRIVATE              311
%token PROCEDURE            312
%token PROTECTED            313
%token RAISE                314
%token RANGE                315
%token RECORD               316
%token REM                  317
%token RENAMES              318
%token REQUEUE              319
%token RETURN               320
%token REVERSE              321
%token SELECT               322
%token SEPARATE             323
%token SUBTYPE              324
%token TAGGED               325
%token TASK                 326
%token TERMINATE            327
%token THEN                 328
%token TYPE                 329
%token UNTIL                330
%token USE                  331
%token WHEN                 332
%token WHILE                333
%token WITH                 334
%token XOR                  335
%token CHARACTER_LITERAL    336
%token IDENTIFIER           337
%token STRING_LITERAL       338
%token NUMERIC_LITERAL      339
/* Tokens of later revisions, which this grammar never receives; the later
   revisions' grammar (ada2022_overlay.y laid over this one) reads them. */
%token AT_SIGN               64   /* @ */
%token LEFT_BRACKET          91   /* [ */
%token RIGHT_BRACKET         93   /* ] */
%token INTERFACE            340
%token OVERRIDING           341
%token SYNCHRONIZED         342
%token SOME                 343
%token PARALLEL             344

%start compilation

%%

/* 1-8: pragmas. */

/* A pragma's value is its final semicolon, with the pragma's name as text,
   and a pragma list's the final semicolon of its last pragma (none: line 0):
   a unit ends there when pragmas follow it, unless a configuration pragma,
   named so, opens the next compilation unit. */
pragma
    : PRAGMA direct_name SEMICOLON                               /* 1 */
        { $$ = $3; $$.text = $2.text; }
    | PRAGMA direct_name LEFT_PAREN pragma_argument_list RIGHT_PAREN SEMICOLON /* 2 */
        { $$ = $6; $$.text = $2.text; }
    ;

pragma_argument_list
    : pragma_argument                                            /* 3 */
    | pragma_argument_list COMMA pragma_argument                 /* 4 */
    ;

pragma_argument
    : expression                                                 /* 5 */
    | direct_name ARROW expression                               /* 6 */
    ;

pragma_list
    : %empty                                                     /* 7 */
        { $$ = SemanticValue{}; }
    | pragma_list pragma                                         /* 8 */
        { $$ = $2; }
    ;

/* 9-140: basic declarations, objects, types and their definitions. */

basic_declaration
    : object_declaration                                         /* 9 */
    | type_declaration                                           /* 10 */
    | subtype_declaration                                        /* 11 */
    | subprogram_declaration                                     /* 12 */
    | package_declaration                                        /* 13 */
    | task_declaration                                           /* 14 */
    | protected_declaration                                      /* 15 */
    | exception_declaration                                      /* 16 */
    | generic_declaration                                        /* 17 */
    | renaming_declaration                                       /* 18 */
    | body_stub                                                  /* 19 */
    | number_declaration                                         /* 20 */
    ;

object_declaration
    : defining_identifier_list COLON object_qualifier_opt object_subtype_definition initialization_opt SEMICOLON /* 21 */
    ;

/* Its identifiers are taken as the token itself rather than as
   defining_identifier: one reduction less for each. */
defining_identifier_list
    : IDENTIFIER                                                 /* 22 */
    | defining_identifier_list COMMA IDENTIFIER                  /* 23 */
    ;

defining_identifier
    : IDENTIFIER                                                 /* 24 */
    ;

object_qualifier_opt
    : %empty                                                     /* 25 */
    | ALIASED                                                    /* 26 */
    | CONSTANT                                                   /* 27 */
    | ALIASED CONSTANT                                           /* 28 */
    ;

object_subtype_definition
    : subtype_indication                                         /* 29 */
    | array_type_definition                                      /* 30 */
    ;

initialization_opt
    : %empty                                                     /* 31 */
    | ASSIGNMENT expression                                      /* 32 */
    ;

number_declaration
    : defining_identifier_list COLON CONSTANT ASSIGNMENT expression SEMICOLON /* 33 */
    ;

type_declaration
    : TYPE defining_identifier discriminant_part_opt type_definition_opt SEMICOLON /* 34 */
    ;

discriminant_part_opt
    : %empty                                                     /* 35 */
    | known_discriminant_part                                    /* 36 */
    | LEFT_PAREN BOX RIGHT_PAREN                                 /* 37 */
    ;

type_definition_opt
    : %empty                                                     /* 38 */
    | IS type_definition                                         /* 39 */
    ;

type_definition
    : enumeration_type_definition                                /* 40 */
    | integer_type_definition                                    /* 41 */
    | real_type_definition                                       /* 42 */
    | array_type_definition                                      /* 43 */
    | record_type_definition                                     /* 44 */
    | access_type_definition                                     /* 45 */
    | derived_type_definition                                    /* 46 */
    | private_type_definition                                    /* 47 */
    ;

subtype_declaration
    : SUBTYPE defining_identifier IS subtype_indication SEMICOLON /* 48 */
    ;

subtype_indication
    : name constraint                                            /* 49 */
    | name                                                       /* 50 */
    | name LEFT_PAREN RIGHT_PAREN                                /* 51 */
    ;

constraint
    : range_constraint                                           /* 52 */
    | digits_constraint                                          /* 53 */
    | fixed_point_definition                                     /* 54 */
    ;

digits_constraint
    : DIGITS expression range_constraint_opt                     /* 55 */
    ;

derived_type_definition
    : NEW subtype_indication                                     /* 56 */
    | NEW subtype_indication WITH PRIVATE                        /* 57 */
    | NEW subtype_indication WITH record_definition              /* 58 */
    | ABSTRACT NEW subtype_indication WITH PRIVATE               /* 59 */
    | ABSTRACT NEW subtype_indication WITH record_definition     /* 60 */
    ;

range_constraint
    : RANGE range                                                /* 61 */
    ;

range
    : simple_expression DOUBLE_DOT simple_expression             /* 62 */
    | name TICK RANGE                                            /* 63 */
    | name TICK RANGE LEFT_PAREN expression RIGHT_PAREN          /* 64 */
    ;

enumeration_type_definition
    : LEFT_PAREN enumeration_literal_list RIGHT_PAREN            /* 65 */
    ;

enumeration_literal_list
    : enumeration_literal_specification                          /* 66 */
    | enumeration_literal_list COMMA enumeration_literal_specification /* 67 */
    ;

enumeration_literal_specification
    : defining_identifier                                        /* 68 */
    | CHARACTER_LITERAL                                          /* 69 */
    ;

integer_type_definition
    : signed_integer_type_definition                             /* 70 */
    | MOD expression                                             /* 71 */
    ;

signed_integer_type_definition
    : range_constraint                                           /* 72 */
    ;

real_range_specification_opt
    : %empty                                                     /* 73 */
    | signed_integer_type_definition                             /* 74 */
    ;

real_type_definition
    : floating_point_definition                                  /* 75 */
    | fixed_point_definition                                     /* 76 */
    ;

floating_point_definition
    : DIGITS expression real_range_specification_opt             /* 77 */
    ;

fixed_point_definition
    : DELTA expression real_range_specification_opt              /* 78 */
    | DELTA expression DIGITS expression real_range_specification_opt /* 79 */
    ;

array_type_definition
    : unconstrained_array_definition                             /* 80 */
    | constrained_array_definition                               /* 81 */
    ;

unconstrained_array_definition
    : ARRAY LEFT_PAREN index_subtype_definition_list RIGHT_PAREN OF component_definition /* 82 */
    ;

constrained_array_definition
    : ARRAY index_constraint OF component_definition             /* 83 */
    ;

component_definition
    : aliased_opt subtype_indication                             /* 84 */
    ;

aliased_opt
    : %empty                                                     /* 85 */
    | ALIASED                                                    /* 86 */
    ;

index_subtype_definition_list
    : index_subtype_definition                                   /* 87 */
    | index_subtype_definition_list COMMA index_subtype_definition /* 88 */
    ;

index_subtype_definition
    : name RANGE BOX                                             /* 89 */
    ;

index_constraint
    : LEFT_PAREN discrete_range_list RIGHT_PAREN                 /* 90 */
    ;

discrete_range_list
    : discrete_range                                             /* 91 */
    | discrete_range_list COMMA discrete_range                   /* 92 */
    ;

discrete_range
    : range                                                      /* 93 */
    | name range_constraint_opt                                  /* 94 */
    ;

range_constraint_opt
    : %empty                                                     /* 95 */
    | range_constraint                                           /* 96 */
    ;

record_type_definition
    : tagged_opt limited_opt record_definition                   /* 97 */
    ;

end_record
    : END RECORD                                                 /* 98 */
    ;

record_definition
    : RECORD pragma_list component_list end_record               /* 99 */
    | NULL RECORD                                                /* 100 */
    ;

tagged_opt
    : %empty                                                     /* 101 */
    | TAGGED                                                     /* 102 */
    | ABSTRACT TAGGED                                            /* 103 */
    ;

component_list
    : component_declaration_list variant_part_opt                /* 104 */
    | variant_part pragma_list                                   /* 105 */
    | NULL SEMICOLON pragma_list                                 /* 106 */
    ;

component_declaration_list
    : component_declaration                                      /* 107 */
    | component_declaration_list pragma_list component_declaration /* 108 */
    ;

variant_part_opt
    : pragma_list                                                /* 109 */
    | pragma_list variant_part pragma_list                       /* 110 */
    ;

component_declaration
    : defining_identifier_list COLON component_definition initialization_opt SEMICOLON /* 111 */
    ;

known_discriminant_part
    : LEFT_PAREN discriminant_specification_list RIGHT_PAREN     /* 112 */
    ;

discriminant_specification_list
    : discriminant_specification                                 /* 113 */
    | discriminant_specification_list SEMICOLON discriminant_specification /* 114 */
    ;

discriminant_specification
    : defining_identifier_list COLON access_opt mark initialization_opt /* 115 */
    ;

access_opt
    : %empty                                                     /* 116 */
    | access_prefix                                              /* 117 */
    ;

access_prefix
    : ACCESS                                                     /* 118 */
    | NOT NULL ACCESS                                            /* 119 */
    ;

discriminant_direct_name
    : direct_name                                                /* 120 */
    | LEFT_PAREN direct_name RIGHT_PAREN                         /* 121 */
    ;

variant_part
    : CASE discriminant_direct_name IS pragma_list variant_list END CASE SEMICOLON /* 122 */
    ;

variant_list
    : variant                                                    /* 123 */
    | variant_list variant                                       /* 124 */
    ;

variant
    : WHEN discrete_choice_list ARROW pragma_list component_list /* 125 */
    ;

discrete_choice_list
    : discrete_choice                                            /* 126 */
    | discrete_choice_list BAR discrete_choice                   /* 127 */
    ;

discrete_choice
    : expression                                                 /* 128 */
    | ranged_choice                                              /* 129 */
    | OTHERS                                                     /* 130 */
    ;

ranged_choice
    : name range_constraint                                      /* 131 */
    | range                                                      /* 132 */
    ;

access_type_definition
    : access_prefix subtype_indication                           /* 133 */
    | access_prefix CONSTANT subtype_indication                  /* 134 */
    | access_prefix ALL subtype_indication                       /* 135 */
    | access_prefix access_to_subprogram_definition              /* 136 */
    ;

access_to_subprogram_definition
    : protected_opt PROCEDURE formal_part_opt                    /* 137 */
    | protected_opt FUNCTION formal_part_opt RETURN mark         /* 138 */
    ;

protected_opt
    : %empty                                                     /* 139 */
    | PROTECTED                                                  /* 140 */
    ;

/* 141-158: declarative parts. */

declarative_part
    : %empty                                                     /* 141 */
    | declarative_item_list                                      /* 142 */
    ;

basic_declarative_part
    : %empty                                                     /* 143 */
    | basic_declarative_item_list                                /* 144 */
    ;

basic_declarative_item_list
    : basic_declarative_item                                     /* 145 */
    | basic_declarative_item_list basic_declarative_item         /* 146 */
    ;

basic_declarative_item
    : basic_declaration                                          /* 147 */
    | representation_clause                                      /* 148 */
    | use_clause                                                 /* 149 */
    | pragma                                                     /* 150 */
    ;

declarative_item_list
    : declarative_item                                           /* 151 */
    | declarative_item_list declarative_item                     /* 152 */
    ;

declarative_item
    : proper_body                                                /* 153 */
    | basic_declarative_item                                     /* 154 */
    ;

proper_body
    : subprogram_body                                            /* 155 */
    | package_body                                               /* 156 */
    | task_body                                                  /* 157 */
    | protected_body                                             /* 158 */
    ;

/* 159-186: names. */

/* Indexed and selected components and attribute references are spelled
   out here rather than named, so that each reduces to name directly. The
   identifiers of a selected component, a mark and a compound name are
   taken as the token itself rather than as direct_name: one reduction less
   for each, which most names have several of. */
name
    : IDENTIFIER                                                 /* 159 */
    | operator_symbol                                            /* 160 */
    | name LEFT_PAREN association_list RIGHT_PAREN               /* 161 */
    | name DOT IDENTIFIER                                        /* 162 */
        { $$.text = parse_string_concat($1.text, ".", $3.text); }
    | name DOT character_literal                                 /* 163 */
        { $$.text = parse_string_concat($1.text, ".", $3.text); }
    | name DOT operator_symbol                                   /* 164 */
        { $$.text = parse_string_concat($1.text, ".", $3.text); }
    | name DOT ALL                                               /* 165 */
        { $$.text = parse_string_concat($1.text, ".", "all"); }
    | name TICK attribute_designator                             /* 166 */
        { $$.text = parse_string_concat($1.text, "'", $3.text); }
    | character_literal                                          /* 167 */
    ;

mark
    : IDENTIFIER                                                 /* 168 */
    | mark TICK attribute_designator                             /* 169 */
    | mark DOT IDENTIFIER                                        /* 170 */
    ;

direct_name
    : IDENTIFIER                                                 /* 171 */
    ;

compound_name
    : IDENTIFIER                                                 /* 172 */
    | compound_name DOT IDENTIFIER                               /* 173 */
        { $$.text = parse_string_concat($1.text, ".", $3.text); }
    ;

compound_name_list
    : compound_name                                              /* 174 */
        { $$.names = with_names_start($1.text); }
    | compound_name_list COMMA compound_name                     /* 175 */
        { $$.names = with_names_prepend($3.text, $1.names); }
    ;

character_literal
    : CHARACTER_LITERAL                                          /* 176 */
    ;

operator_symbol
    : STRING_LITERAL                                             /* 177 */
    ;

association_list
    : association                                                /* 178 */
    | association_list COMMA association                         /* 179 */
    ;

association
    : expression                                                 /* 180 */
    | named_association                                          /* 181 */
    | ranged_choice                                              /* 182 */
    ;

attribute_designator
    : IDENTIFIER                                                 /* 183 */
    | DIGITS                                                     /* 184 */
        { $$.text = parse_string_copy("digits"); }
    | DELTA                                                      /* 185 */
        { $$.text = parse_string_copy("delta"); }
    | ACCESS                                                     /* 186 */
        { $$.text = parse_string_copy("access"); }
    ;

/* 187-257: literals, aggregates and expressions. */

aggregate
    : LEFT_PAREN named_association RIGHT_PAREN                   /* 187 */
    | LEFT_PAREN component_association_list RIGHT_PAREN          /* 188 */
    | LEFT_PAREN expression WITH association_list RIGHT_PAREN    /* 189 */
    | LEFT_PAREN expression WITH NULL RECORD RIGHT_PAREN         /* 190 */
    | LEFT_PAREN NULL RECORD RIGHT_PAREN                         /* 191 */
    ;

component_association_list
    : association COMMA association                              /* 192 */
    | component_association_list COMMA association               /* 193 */
    ;

named_association
    : discrete_choice_list ARROW expression                      /* 194 */
    ;

/* Each level of an expression lists the forms of the levels below it
   itself, rather than through a chain of one-symbol productions (relation:
   simple_expression, simple_expression: term, ...), and each operation
   spells its operator: an operand then reaches the level it stands at in
   one reduction, not five. Each *_operation is the form of its level that
   has an operator of that level. A primary is listed as a name or
   primary_not_name, so that a name, the commonest operand, reaches its
   level without becoming a primary first. */
expression
    : name                                                       /* 195 */
    | primary_not_name                                           /* 196 */
    | factor_operation                                           /* 197 */
    | term_operation                                             /* 198 */
    | simple_expression_operation                                /* 199 */
    | relation_operation                                         /* 200 */
    | expression AND relation                                    /* 201 */
    | expression OR relation                                     /* 202 */
    | expression XOR relation                                    /* 203 */
    | expression AND THEN relation                               /* 204 */
        { parse_stack_recount(); }
    | expression OR ELSE relation                                /* 205 */
        { parse_stack_recount(); }
    ;

relation
    : name                                                       /* 206 */
    | primary_not_name                                           /* 207 */
    | factor_operation                                           /* 208 */
    | term_operation                                             /* 209 */
    | simple_expression_operation                                /* 210 */
    | relation_operation                                         /* 211 */
    ;

relation_operation
    : simple_expression EQUAL simple_expression                  /* 212 */
    | simple_expression NOT_EQUAL simple_expression              /* 213 */
    | simple_expression LESS simple_expression                   /* 214 */
    | simple_expression LESS_EQUAL simple_expression             /* 215 */
    | simple_expression GREATER simple_expression                /* 216 */
    | simple_expression GREATER_EQUAL simple_expression          /* 217 */
    | simple_expression IN range                                 /* 218 */
    | simple_expression IN name                                  /* 219 */
    | simple_expression NOT IN range                             /* 220 */
        { parse_stack_recount(); }
    | simple_expression NOT IN name                              /* 221 */
        { parse_stack_recount(); }
    ;

simple_expression
    : name                                                       /* 222 */
    | primary_not_name                                           /* 223 */
    | factor_operation                                           /* 224 */
    | term_operation                                             /* 225 */
    | simple_expression_operation                                /* 226 */
    ;

simple_expression_operation
    : PLUS term                                                  /* 227 */
    | MINUS term                                                 /* 228 */
    | simple_expression PLUS term                                /* 229 */
    | simple_expression MINUS term                               /* 230 */
    | simple_expression AMPERSAND term                           /* 231 */
    ;

term
    : name                                                       /* 232 */
    | primary_not_name                                           /* 233 */
    | factor_operation                                           /* 234 */
    | term_operation                                             /* 235 */
    ;

term_operation
    : term STAR factor                                           /* 236 */
    | term SLASH factor                                          /* 237 */
    | term MOD factor                                            /* 238 */
    | term REM factor                                            /* 239 */
    ;

factor
    : name                                                       /* 240 */
    | primary_not_name                                           /* 241 */
    | factor_operation                                           /* 242 */
    ;

factor_operation
    : NOT primary                                                /* 243 */
    | ABS primary                                                /* 244 */
    | primary DOUBLE_STAR primary                                /* 245 */
    ;

primary
    : name                                                       /* 246 */
    | primary_not_name                                           /* 247 */
    ;

primary_not_name
    : NUMERIC_LITERAL                                            /* 248 */
    | NULL                                                       /* 249 */
    | allocator                                                  /* 250 */
    | qualified_expression                                       /* 251 */
    | parenthesized_primary                                      /* 252 */
    ;

parenthesized_primary
    : aggregate                                                  /* 253 */
    | LEFT_PAREN expression RIGHT_PAREN                          /* 254 */
    ;

qualified_expression
    : name TICK parenthesized_primary                            /* 255 */
    ;

allocator
    : NEW name                                                   /* 256 */
    | NEW qualified_expression                                   /* 257 */
    ;

/* 258-321: statements. */

sequence_of_statements
    : statement                                                  /* 258 */
    | sequence_of_statements statement                           /* 259 */
    ;

/* A statement lists the simple and compound statements itself, so that
   each reaches statement in one reduction. */
statement
    : label statement                                            /* 260 */
    | pragma                                                     /* 261 */
    | null_statement                                             /* 262 */
    | assignment_statement                                       /* 263 */
    | exit_statement                                             /* 264 */
    | return_statement                                           /* 265 */
    | goto_statement                                             /* 266 */
    | delay_statement                                            /* 267 */
    | abort_statement                                            /* 268 */
    | raise_statement                                            /* 269 */
    | code_statement                                             /* 270 */
    | requeue_statement                                          /* 271 */
    | procedure_call_statement                                   /* 272 */
    | if_statement                                               /* 273 */
    | case_statement                                             /* 274 */
    | loop_statement                                             /* 275 */
    | block_statement                                            /* 276 */
    | accept_statement                                           /* 277 */
    | select_statement                                           /* 278 */
    ;

label
    : LEFT_LABEL_BRACKET defining_identifier RIGHT_LABEL_BRACKET /* 279 */
    ;

null_statement
    : NULL SEMICOLON                                             /* 280 */
    ;

assignment_statement
    : name ASSIGNMENT expression SEMICOLON                       /* 281 */
    ;

if_statement
    : IF cond_clause_list else_opt END IF SEMICOLON              /* 282 */
    ;

cond_clause_list
    : cond_clause                                                /* 283 */
    | cond_clause_list ELSIF cond_clause                         /* 284 */
    ;

cond_clause
    : condition_then sequence_of_statements                      /* 285 */
    ;

condition_then
    : condition THEN                                             /* 286 */
    ;

condition
    : expression                                                 /* 287 */
    ;

else_opt
    : %empty                                                     /* 288 */
    | ELSE sequence_of_statements                                /* 289 */
    ;

case_statement
    : case_head pragma_list case_statement_alternative_list END CASE SEMICOLON /* 290 */
    ;

case_head
    : CASE expression IS                                         /* 291 */
    ;

case_statement_alternative_list
    : %empty                                                     /* 292 */
    | case_statement_alternative_list case_statement_alternative /* 293 */
    ;

case_statement_alternative
    : WHEN discrete_choice_list ARROW sequence_of_statements     /* 294 */
    ;

loop_statement
    : statement_identifier_opt iteration_scheme_opt basic_loop designator_opt SEMICOLON /* 295 */
    ;

statement_identifier_opt
    : %empty                                                     /* 296 */
    | defining_identifier COLON                                  /* 297 */
    ;

iteration_scheme_opt
    : %empty                                                     /* 298 */
    | WHILE condition                                            /* 299 */
    | iterator_head reverse_opt discrete_range                   /* 300 */
    ;

iterator_head
    : FOR defining_identifier IN                                 /* 301 */
    ;

reverse_opt
    : %empty                                                     /* 302 */
    | REVERSE                                                    /* 303 */
    ;

basic_loop
    : LOOP sequence_of_statements END LOOP                       /* 304 */
    ;

designator_opt
    : %empty                                                     /* 305 */
    | designator                                                 /* 306 */
    ;

block_statement
    : statement_identifier_opt block_declare_opt block_body END designator_opt SEMICOLON /* 307 */
    ;

block_declare_opt
    : %empty                                                     /* 308 */
    | DECLARE declarative_part                                   /* 309 */
    ;

block_body
    : BEGIN handled_sequence_of_statements                       /* 310 */
    ;

handled_sequence_of_statements
    : sequence_of_statements exception_handler_part_opt          /* 311 */
    ;

exception_handler_part_opt
    : %empty                                                     /* 312 */
    | exception_handler_part                                     /* 313 */
    ;

exit_statement
    : EXIT name_opt when_condition_opt SEMICOLON                 /* 314 */
    ;

name_opt
    : %empty                                                     /* 315 */
    | name                                                       /* 316 */
    ;

when_condition_opt
    : %empty                                                     /* 317 */
    | WHEN condition                                             /* 318 */
    ;

return_statement
    : RETURN SEMICOLON                                           /* 319 */
    | RETURN expression SEMICOLON                                /* 320 */
    ;

goto_statement
    : GOTO name SEMICOLON                                        /* 321 */
    ;

/* 322-345: subprograms. */

subprogram_declaration
    : subprogram_specification SEMICOLON                         /* 322 */
        { library_unit_close(SPEC, top_properties() | IS_DECLARATION, $2); }
    | subprogram_instantiation SEMICOLON                         /* 323 */
        { unit_end(units_last(), $2); }
    | subprogram_specification_is ABSTRACT SEMICOLON             /* 324 */
        { library_unit_close(BODY, top_properties() | IS_ABSTRACT, $3); }
    ;

subprogram_specification
    : PROCEDURE compound_name formal_part_opt                    /* 325 */
        { unit_enter($2.text, IS_PROCEDURE); }
    | FUNCTION designator formal_part_opt RETURN name            /* 326 */
        { unit_enter($2.text, IS_FUNCTION); }
    | FUNCTION designator                                        /* 327 */
        { unit_enter($2.text, IS_FUNCTION); }
    ;

designator
    : compound_name                                              /* 328 */
    | operator_symbol                                            /* 329 */
    ;

formal_part_opt
    : %empty                                                     /* 330 */
    | formal_part                                                /* 331 */
    ;

formal_part
    : LEFT_PAREN parameter_specification_list RIGHT_PAREN        /* 332 */
    ;

parameter_specification_list
    : parameter_specification                                    /* 333 */
    | parameter_specification_list SEMICOLON parameter_specification /* 334 */
    ;

parameter_specification
    : defining_identifier_list COLON mode parameter_subtype initialization_opt /* 335 */
    ;

parameter_subtype
    : mark                                                       /* 336 */
    | access_to_subprogram_definition                            /* 337 */
    ;

mode
    : %empty                                                     /* 338 */
    | IN                                                         /* 339 */
    | OUT                                                        /* 340 */
    | IN OUT                                                     /* 341 */
    | access_prefix                                              /* 342 */
    ;

subprogram_specification_is
    : subprogram_specification IS                                /* 343 */
    ;

subprogram_body
    : subprogram_specification IS declarative_part block_body END designator_opt SEMICOLON /* 344 */
        { library_unit_close(PROC, top_properties() | IS_BODY, $7); }
    ;

procedure_call_statement
    : name SEMICOLON                                             /* 345 */
    ;

/* 346-373: packages, private types, use clauses and renamings. */

/* A specification or instantiation is created before its final semicolon is
   read; the semicolon ends the unit created last. After a nested one that is
   an earlier unit whose end is set, or none, and nothing changes. */
package_declaration
    : package_specification SEMICOLON                            /* 346 */
        { unit_end(units_last(), $2); }
    | package_instantiation SEMICOLON                            /* 347 */
        { unit_end(units_last(), $2); }
    ;

/* The start markers follow "... name IS": $-1 is the construct's name. */
package_spec_start
    : %empty                                                     /* 348 */
        { unit_enter($-1.text, 0); }
    ;

package_spec_end
    : %empty                                                     /* 349 */
        { package_specification_close(); }
    ;

package_specification
    : PACKAGE compound_name IS package_spec_start basic_declarative_part private_part_opt END package_spec_end compound_name_opt /* 350 */
    ;

private_part_opt
    : %empty                                                     /* 351 */
    | PRIVATE basic_declarative_part                             /* 352 */
    ;

compound_name_opt
    : %empty                                                     /* 353 */
    | compound_name                                              /* 354 */
    ;

package_body_start
    : %empty                                                     /* 355 */
        { unit_enter($-1.text, 0); }
    ;

package_body
    : PACKAGE BODY compound_name IS package_body_start declarative_part block_body_opt END compound_name_opt SEMICOLON /* 356 */
        { library_unit_close(BODY, IS_BODY | IS_PACKAGE, $10); }
    ;

block_body_opt
    : %empty                                                     /* 357 */
    | block_body                                                 /* 358 */
    ;

private_type_definition
    : tagged_opt limited_opt PRIVATE                             /* 359 */
    ;

limited_opt
    : %empty                                                     /* 360 */
    | LIMITED                                                    /* 361 */
    ;

use_clause
    : USE name_list SEMICOLON                                    /* 362 */
    | USE TYPE name_list SEMICOLON                               /* 363 */
    ;

name_list
    : name                                                       /* 364 */
    | name_list COMMA name                                       /* 365 */
    ;

renaming_declaration
    : defining_identifier_list COLON object_qualifier_opt subtype_indication renames_part SEMICOLON /* 366 */
    | defining_identifier_list COLON EXCEPTION renames_part SEMICOLON /* 367 */
    | unit_renaming_declaration                                  /* 368 */
    ;

unit_renaming_declaration
    : PACKAGE compound_name renames_part SEMICOLON               /* 369 */
        { library_renaming($2.text, IS_DECLARATION | IS_RENAMING | IS_PACKAGE, $3.text, $4); }
    | subprogram_specification renames_part SEMICOLON            /* 370 */
        { library_renaming(nullptr, top_properties() | IS_DECLARATION | IS_RENAMING, $2.text, $3); }
    | generic_formal_part PACKAGE compound_name renames_part SEMICOLON /* 371 */
        { library_renaming($3.text, IS_GENERIC | IS_RENAMING | IS_PACKAGE, $4.text, $5); }
    | generic_formal_part subprogram_specification renames_part SEMICOLON /* 372 */
        { library_renaming(nullptr, top_properties() | IS_GENERIC | IS_DECLARATION | IS_RENAMING, $3.text, $4); }
    ;

renames_part
    : RENAMES name                                               /* 373 */
        { $$.text = $2.text; }
    ;

/* 374-444: tasks, protected units, entries, accept and select statements. */

task_declaration
    : task_specification SEMICOLON                               /* 374 */
        { unit_leave(); }
    ;

task_specification
    : TASK direct_name task_definition_opt                       /* 375 */
        { unit_enter($2.text, IS_DECLARATION | IS_TASK); }
    | TASK TYPE direct_name discriminant_part_opt task_definition_opt /* 376 */
        {
          unit_enter($3.text, IS_DECLARATION | IS_TYPE | IS_TASK);
        }
    ;

task_definition_opt
    : %empty                                                     /* 377 */
    | IS entry_declaration_list representation_clause_list task_private_part_opt END designator_opt /* 378 */
    ;

task_private_part_opt
    : %empty                                                     /* 379 */
    | PRIVATE entry_declaration_list representation_clause_list  /* 380 */
    ;

task_body_start
    : %empty                                                     /* 381 */
        { unit_enter($-1.text, IS_BODY | IS_TASK); }
    ;

task_body
    : TASK BODY direct_name IS task_body_start declarative_part block_body END designator_opt SEMICOLON /* 382 */
        { library_unit_close(BODY, IS_BODY | IS_TASK, $10); }
    ;

protected_declaration
    : protected_specification SEMICOLON                          /* 383 */
    ;

protected_specification
    : PROTECTED defining_identifier protected_definition         /* 384 */
    | PROTECTED TYPE direct_name discriminant_part_opt protected_definition /* 385 */
    ;

protected_definition_start
    : %empty                                                     /* 386 */
        { protected_definition_enter(); }
    ;

protected_definition
    : IS protected_definition_start protected_operation_declaration_list protected_private_part_opt END designator_opt /* 387 */
        { protected_definition_leave(); }
    ;

protected_private_part_opt
    : %empty                                                     /* 388 */
    | PRIVATE protected_element_declaration_list                 /* 389 */
    ;

protected_operation_declaration_list
    : %empty                                                     /* 390 */
    | protected_operation_declaration_list protected_operation_declaration /* 391 */
    ;

protected_operation_declaration
    : entry_declaration                                          /* 392 */
    | subprogram_specification SEMICOLON                         /* 393 */
        { unit_leave(); }
    | representation_clause                                      /* 394 */
    | pragma                                                     /* 395 */
    ;

protected_element_declaration_list
    : %empty                                                     /* 396 */
    | protected_element_declaration_list protected_element_declaration /* 397 */
    ;

protected_element_declaration
    : protected_operation_declaration                            /* 398 */
    | component_declaration                                      /* 399 */
    ;

protected_body_start
    : %empty                                                     /* 400 */
        { unit_enter($-1.text, IS_PROTECTED); }
    ;

protected_body
    : PROTECTED BODY direct_name IS protected_body_start protected_operation_item_list END designator_opt SEMICOLON /* 401 */
        { library_unit_close(BODY, IS_BODY | IS_PROTECTED, $9); }
    ;

protected_operation_item_list
    : pragma_list                                                /* 402 */
    | protected_operation_item_list protected_operation_item pragma_list /* 403 */
    ;

protected_operation_item
    : entry_body                                                 /* 404 */
    | subprogram_body                                            /* 405 */
    | subprogram_specification SEMICOLON                         /* 406 */
        { unit_leave(); }
    ;

entry_declaration_list
    : pragma_list                                                /* 407 */
    | entry_declaration_list entry_declaration pragma_list       /* 408 */
    ;

entry_declaration
    : ENTRY defining_identifier formal_part_opt SEMICOLON        /* 409 */
    | ENTRY defining_identifier LEFT_PAREN discrete_range RIGHT_PAREN formal_part_opt SEMICOLON /* 410 */
    ;

entry_body
    : ENTRY defining_identifier formal_part_opt WHEN condition entry_body_part /* 411 */
    | ENTRY defining_identifier LEFT_PAREN iterator_head discrete_range RIGHT_PAREN formal_part_opt WHEN condition entry_body_part /* 412 */
    ;

entry_body_part
    : SEMICOLON                                                  /* 413 */
    | IS declarative_part block_body END designator_opt SEMICOLON /* 414 */
    ;

/* Entries may follow a representation clause, as Ada 83 interrupt entries
   do (entry A; for A'Address use ...; entry B;). */
representation_clause_list
    : %empty                                                     /* 415 */
    | representation_clause_list representation_clause entry_declaration_list /* 416 */
    ;

entry_call_statement
    : procedure_call_statement                                   /* 417 */
    ;

accept_statement
    : accept_head SEMICOLON                                      /* 418 */
    | accept_head DO handled_sequence_of_statements END designator_opt SEMICOLON /* 419 */
    ;

accept_head
    : ACCEPT entry_name formal_part_opt                          /* 420 */
    ;

entry_name
    : direct_name                                                /* 421 */
    | entry_name LEFT_PAREN expression RIGHT_PAREN               /* 422 */
    ;

delay_statement
    : DELAY expression SEMICOLON                                 /* 423 */
    | DELAY UNTIL expression SEMICOLON                           /* 424 */
    ;

select_statement
    : selective_accept                                           /* 425 */
    | conditional_entry_call                                     /* 426 */
    | timed_entry_call                                           /* 427 */
    | asynchronous_select                                        /* 428 */
    ;

selective_accept
    : SELECT guarded_select_alternative or_select_alternative_list else_opt END SELECT SEMICOLON /* 429 */
    ;

/* 2.8: pragmas before an alternative, after a guard's arrow; a guard
   itself takes none before it. */
guarded_select_alternative
    : pragma_list select_alternative                             /* 430 */
        { parse_stack_recount(); }
    | WHEN condition ARROW pragma_list select_alternative        /* 431 */
        { parse_stack_recount(); }
    ;

or_select_alternative_list
    : %empty                                                     /* 432 */
    | or_select_alternative_list OR guarded_select_alternative   /* 433 */
    ;

select_alternative
    : accept_statement sequence_of_statements_opt                /* 434 */
    | delay_statement sequence_of_statements_opt                 /* 435 */
    | TERMINATE SEMICOLON pragma_list                            /* 436 */
        { parse_stack_recount(); }
    ;

triggering_alternative
    : delay_statement sequence_of_statements_opt                 /* 437 */
    | entry_call_statement sequence_of_statements_opt            /* 438 */
    ;

asynchronous_select
    : SELECT pragma_list triggering_alternative THEN ABORT sequence_of_statements END SELECT SEMICOLON /* 439 */
        { parse_stack_recount(); }
    ;

timed_entry_call
    : SELECT pragma_list entry_call_statement sequence_of_statements_opt OR pragma_list delay_statement sequence_of_statements_opt END SELECT SEMICOLON /* 440 */
        { parse_stack_recount(); }
    ;

conditional_entry_call
    : SELECT pragma_list entry_call_statement sequence_of_statements_opt ELSE sequence_of_statements END SELECT SEMICOLON /* 441 */
        { parse_stack_recount(); }
    ;

sequence_of_statements_opt
    : %empty                                                     /* 442 */
    | sequence_of_statements                                     /* 443 */
    ;

abort_statement
    : ABORT name_list SEMICOLON                                  /* 444 */
    ;

/* 445-475: the compilation and its units, subunits and body stubs. */

compilation
    : compilation_unit_list                                      /* 445 */
    ;

compilation_unit_list
    : %empty                                                     /* 446 */
    | compilation_unit_list compilation_unit                     /* 447 */
    | pragma pragma_list                                         /* 448 */
        { leading_pragmas_close(); }
    ;

/* The pragmas after a library item belong to its unit, which ends with the
   last of them, up to the first configuration pragma, which opens the next
   compilation unit (trailing_pragma_list, 534-535). A finished unit's names
   live on in copies only, and a lookahead that can follow here is a reserved
   word or the end of input, which carries no text (any other is a syntax
   error before it is shifted): the parse's strings can go, so that they are
   bounded by the largest unit, not the file. */
compilation_unit
    : context_clause private_opt library_unit trailing_pragma_list /* 449 */
        { compilation_unit_close($4); }
    | private_opt library_unit trailing_pragma_list              /* 450 */
        { compilation_unit_close($3); }
    ;

private_opt
    : %empty                                                     /* 451 */
    | PRIVATE                                                    /* 452 */
    ;

context_clause
    : with_clause context_item_list                              /* 453 */
    | context_clause with_clause context_item_list               /* 454 */
    ;

with_clause
    : WITH compound_name_list SEMICOLON                          /* 455 */
        { with_clause_add($2.names); }
    ;

context_item_list
    : %empty                                                     /* 456 */
    | context_item_list use_clause                               /* 457 */
    | context_item_list pragma                                   /* 458 */
    ;

library_unit
    : package_declaration                                        /* 459 */
    | package_body                                               /* 460 */
    | subprogram_declaration                                     /* 461 */
    | subprogram_body                                            /* 462 */
    | subunit                                                    /* 463 */
    | generic_declaration                                        /* 464 */
    | unit_renaming_declaration                                  /* 465 */
    ;

/* Follows the parent's name, which is $0. */
subunit_parent_end
    : %empty                                                     /* 466 */
        { subunit_begin($0.text); }
    ;

subunit
    : SEPARATE LEFT_PAREN compound_name subunit_parent_end RIGHT_PAREN subunit_body /* 467 */
        { subunit_end(); }
    ;

subunit_body
    : subprogram_body                                            /* 468 */
    | package_body                                               /* 469 */
    | task_body                                                  /* 470 */
    | protected_body                                             /* 471 */
    ;

body_stub
    : TASK BODY direct_name IS SEPARATE SEMICOLON                /* 472 */
    | PACKAGE BODY compound_name IS SEPARATE SEMICOLON           /* 473 */
    | subprogram_specification IS SEPARATE SEMICOLON             /* 474 */
        { library_unit_close(BODY, top_properties() | IS_BODY | IS_STUB, $4); }
    | PROTECTED BODY direct_name IS SEPARATE SEMICOLON           /* 475 */
    ;

/* 476-488: exceptions, raise and requeue statements. */

exception_declaration
    : defining_identifier_list COLON EXCEPTION SEMICOLON         /* 476 */
    ;

exception_handler_part
    : EXCEPTION pragma_list exception_handler_list               /* 477 */
        { parse_stack_recount(); }
    ;

exception_handler_list
    : exception_handler                                          /* 478 */
    | exception_handler_list exception_handler                   /* 479 */
    ;

exception_handler
    : WHEN exception_choice_list ARROW sequence_of_statements    /* 480 */
    | WHEN defining_identifier COLON exception_choice_list ARROW sequence_of_statements /* 481 */
    ;

exception_choice_list
    : exception_choice                                           /* 482 */
    | exception_choice_list BAR exception_choice                 /* 483 */
    ;

exception_choice
    : name                                                       /* 484 */
    | OTHERS                                                     /* 485 */
    ;

raise_statement
    : RAISE name_opt SEMICOLON                                   /* 486 */
    ;

requeue_statement
    : REQUEUE name SEMICOLON                                     /* 487 */
    | REQUEUE name WITH ABORT SEMICOLON                          /* 488 */
    ;

/* 489-522: generics and instantiations. */

generic_declaration
    : generic_formal_part subprogram_specification SEMICOLON     /* 489 */
        { library_unit_close(SPEC, top_properties() | IS_GENERIC | IS_DECLARATION, $3); }
    | generic_formal_part package_specification SEMICOLON        /* 490 */
        { unit_end(units_last(), $3); }
    ;

generic_formal_part
    : GENERIC                                                    /* 491 */
    | generic_formal_part generic_formal_parameter_declaration   /* 492 */
    ;

generic_formal_parameter_declaration
    : parameter_specification SEMICOLON                          /* 493 */
    | TYPE direct_name formal_discriminant_part_opt IS formal_type_definition SEMICOLON /* 494 */
    | WITH PROCEDURE direct_name formal_part_opt subprogram_default_opt SEMICOLON /* 495 */
    | WITH FUNCTION designator formal_part_opt RETURN name subprogram_default_opt SEMICOLON /* 496 */
    | WITH PACKAGE direct_name IS NEW name LEFT_PAREN BOX RIGHT_PAREN SEMICOLON /* 497 */
    | WITH PACKAGE direct_name IS NEW name SEMICOLON             /* 498 */
    | use_clause                                                 /* 499 */
    | pragma                                                     /* 500 */
    ;

formal_discriminant_part_opt
    : %empty                                                     /* 501 */
    | known_discriminant_part                                    /* 502 */
    | LEFT_PAREN BOX RIGHT_PAREN                                 /* 503 */
    ;

subprogram_default_opt
    : %empty                                                     /* 504 */
    | IS name                                                    /* 505 */
    | IS BOX                                                     /* 506 */
    ;

formal_type_definition
    : LEFT_PAREN BOX RIGHT_PAREN                                 /* 507 */
    | RANGE BOX                                                  /* 508 */
    | MOD BOX                                                    /* 509 */
    | DELTA BOX                                                  /* 510 */
    | DELTA BOX DIGITS BOX                                       /* 511 */
    | DIGITS BOX                                                 /* 512 */
    | array_type_definition                                      /* 513 */
    | access_type_definition                                     /* 514 */
    | private_type_definition                                    /* 515 */
    | formal_derived_type_definition                             /* 516 */
    ;

formal_derived_type_definition
    : NEW subtype_indication                                     /* 517 */
    | NEW subtype_indication WITH PRIVATE                        /* 518 */
    | ABSTRACT NEW subtype_indication WITH PRIVATE               /* 519 */
    ;

subprogram_instantiation
    : subprogram_specification IS generic_instance_name          /* 520 */
        { subprogram_instantiation_add(); }
    ;

package_instantiation
    : PACKAGE compound_name IS generic_instance_name             /* 521 */
        { package_instantiation_add($2.text); }
    ;

generic_instance_name
    : NEW name                                                   /* 522 */
    ;

/* 523-533: representation clauses and the code statement. */

representation_clause
    : attribute_definition_clause                                /* 523 */
    | record_representation_clause                               /* 524 */
    | address_clause                                             /* 525 */
    ;

attribute_definition_clause
    : FOR mark USE expression SEMICOLON                          /* 526 */
    ;

record_representation_clause
    : FOR mark USE RECORD mod_clause_opt component_clause_list END RECORD SEMICOLON /* 527 */
    ;

/* The pragmas before the first component clause, around the mod clause
   (2.8: a pragma may stand where a clause may). */
mod_clause_opt
    : pragma_list                                                /* 528 */
        { parse_stack_recount(); }
    | pragma_list AT MOD expression SEMICOLON pragma_list        /* 529 */
        { parse_stack_recount(); }
    ;

component_clause_list
    : %empty                                                     /* 530 */
    | component_clause_list mark AT expression RANGE range SEMICOLON pragma_list /* 531 */
        { parse_stack_recount(); }
    ;

address_clause
    : FOR mark USE AT expression SEMICOLON                       /* 532 */
    ;

code_statement
    : qualified_expression SEMICOLON                             /* 533 */
    ;

/* 534-535: the pragmas after a library item, as far as they belong to its
   unit; numbered last so that adding them moved no other number. */
trailing_pragma_list
    : %empty                                                     /* 534 */
        { $$ = trailing_pragmas_begin(); }
    | trailing_pragma_list pragma                                /* 535 */
        { $$ = trailing_pragma_add($1, $2); }
    ;

%%

/* Ada 95's own: the later revisions' grammar counts every entry of its
   stacks (ada2022_overlay.y), and grammar_overlay.py leaves this epilogue
   out of it. */

/* Whether the pragma list pushed after `before`, itself after `further`,
   is that of a place the mended productions add; where a place of Ada 95's
   own follows the same symbol, `further` tells them apart. */
static bool added_pragma_place(yysymbol_kind_t before, yysymbol_kind_t further) {
  switch (before) {
    case YYSYMBOL_EXCEPTION:  /* 477 */
    case YYSYMBOL_SELECT:     /* 430, 439-441 */
    case YYSYMBOL_OR:         /* 430, 440 */
      return true;
    case YYSYMBOL_ARROW:      /* 431; a variant's (125) follows its choices */
      return further == YYSYMBOL_condition;
    case YYSYMBOL_SEMICOLON:  /* 436, 529, 531; a null component list's (106) follows NULL */
      return further == YYSYMBOL_TERMINATE || further == YYSYMBOL_expression || further == YYSYMBOL_range;
    case YYSYMBOL_RECORD:     /* 528, 529; a record definition's (99) follows no USE */
      return further == YYSYMBOL_USE;
    default:
      return false;
  }
}

/* The `entries` states from `states`, bottom first, as the stack limit
   counts them. */
static YYPTRDIFF_T counted_entries(const yy_state_t* states, YYPTRDIFF_T entries) {
  YYPTRDIFF_T counted = entries;
  for (YYPTRDIFF_T i = 1; i < entries; ++i) {
    const yysymbol_kind_t symbol = YY_ACCESSING_SYMBOL(states[i]);
    const yysymbol_kind_t before = YY_ACCESSING_SYMBOL(states[i - 1]);
    const bool second_word = (symbol == YYSYMBOL_THEN && before == YYSYMBOL_AND) ||
                             (symbol == YYSYMBOL_ELSE && before == YYSYMBOL_OR) ||
                             (symbol == YYSYMBOL_IN && before == YYSYMBOL_NOT);
    if ((second_word && i + 1 < entries) ||
        (symbol == YYSYMBOL_pragma_list &&
         added_pragma_place(before, i >= 2 ? YY_ACCESSING_SYMBOL(states[i - 2]) : YYSYMBOL_YYEMPTY)))
      --counted;
  }
  return counted;
}

/* yyoverflow: called when the stacks are full, and at the push after a
   parse_stack_recount. Past 400 counted entries the source is refused;
   below, the stacks move the first time in a parse to deep ones, made once
   through the guarded allocator and kept for every later parse, and are
   left room up to the 401st counted entry. Each entry that counts for none
   follows one that counts, so that room never reaches past twice 400
   entries. */
template <typename State, typename Size>
static void parse_stack_overflow(const char* message, State** states, Size state_bytes, SemanticValue** values,
                                 Size* size) {
  constexpr Size deep_entries = 2 * (YYINITDEPTH - 1) + 1;
  static_assert(std::is_trivially_copyable_v<SemanticValue>);
  const Size entries = state_bytes / Size{sizeof(State)};
  const Size counted = counted_entries(*states, entries);
  /* Should yyerror return, the stacks stay full and bison ends the parse. */
  if (counted >= YYINITDEPTH) {
    yyerror(message);
    return;
  }
  static State* const deep_states = static_cast<State*>(ac_alloc(deep_entries * sizeof(State)));
  static SemanticValue* const deep_values = static_cast<SemanticValue*>(ac_alloc(deep_entries * sizeof(SemanticValue)));
  if (*states != deep_states) {
    std::copy_n(*states, entries, deep_states);
    std::copy_n(*values, entries, deep_values);
    *states = deep_states;
    *values = deep_values;
    deep_stack_size = size;
  }
  *size = entries + YYINITDEPTH - counted;
}
