-- An employee as a period's calculation saw them.
select NomeFunc, DataAdm, DataDem, DescrCargo, CBO, ValorSal, TipoSalario, CargaHorMensal, DescrTipoContr
from VFuncionarioCalculo
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo and CodigoFuncContr = :pCodigoFuncContr
