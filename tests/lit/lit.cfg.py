# lit configuration for corvel's end-to-end fixtures.
import os
import subprocess
import lit.formats

config.name = 'corvel'
config.test_format = lit.formats.ShTest(execute_external=False)
config.suffixes = ['.c']
config.excludes = ['Inputs']
config.test_source_root = os.path.dirname(__file__)

tools_dir = lit_config.params.get('tools_dir')
filecheck = lit_config.params.get('filecheck', 'FileCheck-14')
if not tools_dir:
    lit_config.fatal('run lit with --param tools_dir=<build>/tests')

# Output of the runs stays in the build tree.
config.test_exec_root = os.path.join(tools_dir, 'lit')

# Programs live in <build>/, test drivers in <build>/tests/.
build_dir = os.path.dirname(tools_dir)
config.substitutions.append(('%xref-listing', os.path.join(build_dir, 'xref-listing')))
config.substitutions.append(('%refbank', os.path.join(build_dir, 'refbank')))
config.substitutions.append(('%token-listing', os.path.join(build_dir, 'token-listing')))
# With --param ir_validate=1 every ir-listing run also checks each function's
# representation between the passes (-vir); a fault aborts the run.
ir_listing = os.path.join(build_dir, 'ir-listing')
if lit_config.params.get('ir_validate', '0') not in ('', '0'):
    ir_listing += ' -vir'
    # This run goes beside the plain one: its temporary files go elsewhere.
    config.test_exec_root = os.path.join(tools_dir, 'lit-ir-validate')
config.substitutions.append(('%ir-listing', ir_listing))
config.substitutions.append(('%unssa-listing', os.path.join(build_dir, 'unssa-listing')))
config.substitutions.append(('%type-listing', os.path.join(build_dir, 'type-listing')))
config.substitutions.append(('%token-dump', os.path.join(tools_dir, 'token-dump')))
config.substitutions.append(('%option-check', os.path.join(tools_dir, 'option-check')))
# The layering check of the library's includes, from the repository.
repository = os.path.dirname(os.path.dirname(config.test_source_root))
config.substitutions.append(('%check-layering',
                             'python3 ' + os.path.join(repository, 'scripts', 'check-layering')))
# Writes long chains of operators and statements (tests/tools/chains.py).
config.substitutions.append(('%chains',
                             'python3 ' + os.path.join(repository, 'tests', 'tools', 'chains.py')))
config.substitutions.append(('FileCheck', filecheck))
config.environment['ASAN_OPTIONS'] = 'detect_leaks=0'

# The host's own C headers (x86-64 Linux, with gcc's directory), for the
# fixtures that include them; they need the feature host-headers.
gcc_lib = subprocess.run(['gcc', '-print-libgcc-file-name'], capture_output=True, text=True).stdout.strip()
gcc_base_dir = os.path.dirname(gcc_lib)
if os.path.exists(os.path.join(gcc_base_dir, 'include', 'float.h')) and \
        os.path.isdir('/usr/include/x86_64-linux-gnu'):
    config.available_features.add('host-headers')
config.substitutions.append(('%host-headers', '--arch=x86_64 -multiarch-dir x86_64-linux-gnu -gcc-base-dir ' +
                             gcc_base_dir))
config.substitutions.append(('%gcc-base-dir', gcc_base_dir))
