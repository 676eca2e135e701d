// Each include that points up the chain of stages, into tools/, or to
// another stage's header by its bare name is reported at its line, as is a
// folder of lib/ that is not a stage; the check then fails.
// RUN: sh -c '%check-layering %S/Inputs/upward; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK:lib/basic/position.cpp:5: includes lib/parse/parse.h: stage parse comes after basic, so basic must reach it through a hook
// CHECK-NEXT:lib/misc/: not a stage (the stages are basic, lex, ast, preprocess, parse, check, ir, driver)
// CHECK-NEXT:lib/parse/statement.cpp:3: includes "dissect.h" from tools/refbank/dissect.h; the library never includes the programs under tools/
// CHECK-NEXT:lib/parse/statement.cpp:4: includes tools/refbank/dissect.h; the library never includes the programs under tools/
// CHECK-NEXT:lib/parse/statement.cpp:5: includes "basic.h", which is neither in lib/parse/ nor "<stage>/<header>" of a stage
// CHECK-NEXT:lib/parse/statement.cpp:6: includes lib/check/check.h: stage check comes after parse, so parse must reach it through a hook
// CHECK-NEXT:lib/parse/statement.cpp:7: includes lib/ir/ir.h: stage ir comes after parse, so parse must reach it through a hook
// CHECK-NEXT:check-layering: 7 problem(s) with the order of stages
// CHECK-NEXT:exit status 1
